// The export writer writes every record line of a run: each line is transcoded to the
// court's code page and handed to the operating system before the next one is built.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "db/paths.h"
#include "db/tdm.h"
#include "export/engine/tdmarqs.h"

namespace {

using namespace lurpa;

// A record line of the usual width, with the accented letters names and descriptions carry.
std::string linhaTipica() {
    std::string linha = "10" + std::string(20, '0') + "Aquisição de material de consumo para a Secretaria de Educação";
    linha.resize(linha.size() + 120, ' ');
    return linha + "0000123456,78000001";
}

// Lines written per second into one file (GravaLinha), closing included.
void gravaLinhas(benchmark::State& state) {
    const auto pasta = std::filesystem::temp_directory_path() / ("lurpa_writer_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(pasta);
    db::TDM dm(pasta / "tavu.ini");  // never connects: the writer needs no query
    exporter::RunObserver observer;
    exporter::TDMArqs arqs(dm, observer);
    arqs.PathTXT = db::utf8FromPath(pasta / "");
    const std::string linha = linhaTipica();
    const auto linhas = state.range(0);
    for (auto _ : state) {
        arqs.Criar_Arquivo("EMP0118.txt");
        for (std::int64_t i = 0; i < linhas; ++i) arqs.GravaLinha(linha);
        arqs.Fechar_Arquivo(static_cast<int>(linha.size()) - 8);
    }
    state.SetItemsProcessed(state.iterations() * linhas);
    state.SetBytesProcessed(state.iterations() * linhas * static_cast<std::int64_t>(linha.size() + 2));
    std::filesystem::remove_all(pasta);
}

}  // namespace

BENCHMARK(gravaLinhas)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

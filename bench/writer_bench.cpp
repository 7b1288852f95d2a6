// The export writer writes every record line of a run: each line is transcoded to the
// court's code page and handed to the operating system before the next one is built.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "base/platform/system.h"
#include "export/engine/file_writer.h"
#include "export/engine/layout.h"

namespace {

using namespace lurpa;
using namespace lurpa::exporter;

// A record of the usual width: codes, a description with the accented letters names and
// descriptions carry, an amount.
constexpr Campo kCampos[] = {
    {"Código", Tipo::N, 20},
    {"Descrição", Tipo::S, 182},
    {"Valor", Tipo::V, 13},
};
constexpr Registro kRegistro{"10", kCampos};
constexpr Registro kRegistros[] = {kRegistro};
constexpr LayoutArquivo kLayout{"EMP", Entrega::Mensal, 223, kRegistros};
static_assert(kLayout.consistente());

// Lines written per second into one file (FileWriter::grava: encoding on the layout,
// transcoding, writing), closing with the trailer included.
void gravaLinhas(benchmark::State& state) {
    const auto pasta =
        std::filesystem::temp_directory_path() / ("lurpa_writer_bench_" + std::to_string(platform::idDoProcesso()));
    std::filesystem::create_directories(pasta);
    RunObserver observer;
    ValidationLog log(observer);
    const std::atomic<bool> cancela{false};
    FileWriter arquivo(observer, log, cancela);
    arquivo.iniciaRun(pasta, 1);
    const Valores valores{std::string("12345678901234567890"),
                          std::string("Aquisição de material de consumo para a Secretaria de Educação"),
                          std::string("123456.78")};
    const auto linhas = state.range(0);
    for (auto _ : state) {
        arquivo.Criar_Arquivo(kLayout, "EMP0118.txt");
        for (std::int64_t i = 0; i < linhas; ++i) arquivo.grava(kRegistro, valores);
        arquivo.Fechar_Arquivo();
    }
    state.SetItemsProcessed(state.iterations() * linhas);
    state.SetBytesProcessed(state.iterations() * linhas * (kLayout.largura + 2));
    std::filesystem::remove_all(pasta);
}

}  // namespace

BENCHMARK(gravaLinhas)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

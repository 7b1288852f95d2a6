// `lurpago comparar` pairs the records of two deliveries by hashing each line once: its time
// grows with the files' size. Two versions of a large commitment file (record 10 and two
// records 11 per commitment, on the court's EMP layout): the second with a commitment included
// at the top (every line number moves) and one amount changed in every thousand records.
#include <benchmark/benchmark.h>

#include <string>

#include "export/comparison.h"
#include "export/generator_table.h"

namespace {

using namespace lurpa::exporter;

const LayoutArquivo& layoutEMP() {
    for (const LayoutArquivo* l : todosOsLayouts())
        if (l->codigo == "EMP" && l->entrega == Entrega::Mensal) return *l;
    throw std::logic_error("EMP");
}

// The last `largura` characters of `v`, zeros on the left.
std::string encaixa(std::string v, int largura) {
    const auto n = static_cast<std::size_t>(largura);
    v = v.substr(v.size() > n ? v.size() - n : 0);
    return std::string(n - v.size(), '0') + v;
}

// A record whose every field holds `numero` (digits, padded to the field's width), its
// "Valor" fields `valor`, numbered `linha`.
std::string registro(const Registro& r, long numero, long valor, long linha) {
    std::string texto(r.tipo);
    for (const Campo& c : r.campos)
        texto += c.tipo == Tipo::V ? encaixa(std::to_string(valor) + ",00", c.tamanho)
                                   : encaixa(std::to_string(numero), c.tamanho);
    return texto + encaixa(std::to_string(linha), kLarguraSequencia) + "\r\n";
}

std::string arquivo(long empenhos, bool alterado) {
    const LayoutArquivo& emp = layoutEMP();
    std::string texto;
    long linha = 0;
    const auto empenho = [&](long n, long valor) {
        texto += registro(*emp.registro("10"), n, valor, ++linha);
        for (long fonte = 1; fonte <= 2; ++fonte) texto += registro(*emp.registro("11"), n * 10 + fonte, valor, ++linha);
    };
    if (alterado) empenho(0, 1);
    for (long n = 1; n <= empenhos; ++n) empenho(n, alterado && n % 333 == 0 ? 2 : 1);
    return texto + "99" + std::string(static_cast<std::size_t>(emp.largura - 8), ' ') +
           encaixa(std::to_string(++linha), kLarguraSequencia) + "\r\n";
}

void comparaEntregas(benchmark::State& state) {
    const long empenhos = state.range(0);
    const std::vector<ArquivoDaEntrega> antes{{"EMP0318.txt", arquivo(empenhos, false)}};
    const std::vector<ArquivoDaEntrega> depois{{"EMP0318.txt", arquivo(empenhos, true)}};
    const auto layouts = todosOsLayouts();
    for (auto _ : state) benchmark::DoNotOptimize(comparaArquivos(antes, depois, layouts));
    state.SetItemsProcessed(state.iterations() * empenhos * 3);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(antes[0].conteudo.size() * 2));
    state.SetComplexityN(empenhos * 3);
}

}  // namespace

BENCHMARK(comparaEntregas)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// The encoder runs once per field of every record: these measure one call per field type.
#include <benchmark/benchmark.h>

#include "export/engine/encoder.h"

namespace {

using lurpa::exporter::encodeField;

// Each captured case below calls encodeField once per iteration with fixed arguments;
// DoNotOptimize keeps the returned value alive so the call cannot be dropped as unused.
void encode(benchmark::State& state, std::string_view tipo, std::string_view valor, int tamanho) {
    for (auto _ : state) benchmark::DoNotOptimize(encodeField(tipo, valor, tamanho));
}

// A typical record: type, codes, a description, dates and amounts.
void encodeRecord(benchmark::State& state) {
    struct Field { std::string_view tipo, valor; int tamanho; };
    // Static and constexpr, so the eight fields are built once and the loop times only the
    // encoding.
    static constexpr Field kRecord[] = {
        {"N", "10", 2},           {"N", "12.345", 5},          {"ND", "3390", 8},
        {"S", "Aquisição de material de consumo para a secretaria", 100},
        {"DSBarra", "05/03/2018", 8}, {"V", "1234567,891", 13}, {"V", "-12,5", 13},
        {"N", "42", 6},
    };
    for (auto _ : state) {
        for (const auto& f : kRecord) benchmark::DoNotOptimize(encodeField(f.tipo, f.valor, f.tamanho));
    }
    // Counting one item per field, eight per iteration, puts the rate on the same per-field
    // footing as the single-call benchmarks.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kRecord)));
}

}  // namespace

// The second argument only names the case; the remaining three become tipo, valor and tamanho of
// encode.
BENCHMARK_CAPTURE(encode, N, "N", "12.345-6", 8);
BENCHMARK_CAPTURE(encode, ND, "ND", "3390", 8);
BENCHMARK_CAPTURE(encode, S_short, "S", "AB", 5);
BENCHMARK_CAPTURE(encode, S_accented_100, "S", "Aquisição de material de consumo\r\npara a secretaria", 100);
BENCHMARK_CAPTURE(encode, V, "V", "1234567,891", 13);
BENCHMARK_CAPTURE(encode, V_many_decimals, "V", "-0,12345678", 13);
BENCHMARK_CAPTURE(encode, DSBarra, "DSBarra", "05/03/2018", 8);
BENCHMARK(encodeRecord);

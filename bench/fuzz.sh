#!/usr/bin/env bash
# Fuzzes the readers of untrusted input with libFuzzer: `verificar` on a court file and on a
# delivery's ZIP, the INI reader, the field encoder and the code-page conversions. Builds the
# targets with clang into build-fuzz/ (AddressSanitizer and UndefinedBehaviorSanitizer on),
# seeds them from the demo's January delivery (build/ must hold a normal build:
# scripts/build.sh), and runs each target MINUTES minutes (default 10), one at a time and
# niced. Crashing inputs land in build-fuzz/findings/; each one becomes a test of the suite.
#   bench/fuzz.sh [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/.."
minutos=${1:-10}
bash scripts/setup.sh --fuzz
bash scripts/build.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DLURPA_FUZZ=ON -DLURPA_BUILD_UI=OFF \
    -DLURPA_BUILD_TESTS=OFF
alvos=(verificar_arquivo verificar_zip ini encoder)

# Seeds: the demo's delivery, its INI files.
sementes=build-fuzz/sementes
if [ ! -d "$sementes" ]; then
    demo=build-fuzz/demo
    rm -rf "$demo" && ./build/tavudb/tavudb-demo "$demo" >/dev/null
    mkdir -p "$demo/saida" "$sementes"/{verificar_arquivo,verificar_zip,ini,encoder}
    ./build/lurpago gerar --ini "$demo/TAVU.INI" --tipo MENSAL --mes 01 --entidade 1 --pasta "$demo/saida" >/dev/null
    for txt in "$demo"/saida/*.txt; do
        nome=$(basename "$txt")
        { echo "$nome"; cat "$txt"; } >"$sementes/verificar_arquivo/$nome"
        head -c 2000 "$txt" >"$sementes/encoder/$nome"
    done
    cp "$demo"/saida/*.zip "$sementes/verificar_zip/"
    cp "$demo/TAVU.INI" "$sementes/ini/"
    find "$demo" -iname 'NORVAPARAMS.ini' -exec cp {} "$sementes/ini/" \;
fi

mkdir -p build-fuzz/findings
for alvo in "${alvos[@]}"; do
    mkdir -p "build-fuzz/corpus/$alvo"
    echo "== $alvo: $minutos min"
    nice -n 19 "build-fuzz/bench/fuzz/${alvo}_fuzz" -max_total_time=$((minutos * 60)) -print_final_stats=1 \
        -rss_limit_mb=2048 -artifact_prefix="build-fuzz/findings/$alvo-" \
        "build-fuzz/corpus/$alvo" "$sementes/$alvo" 2>&1 |
        grep -E "^(stat::|#[0-9]+ *DONE|==[0-9]+==ERROR|SUMMARY)" || true
done
ls build-fuzz/findings

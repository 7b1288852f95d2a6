#!/usr/bin/env bash
# How a month's delivery grows with the municipality.
#
#   bench/scale.sh [ESCALA...]            default: 50 100 200 500 1000
#
# For each escala it builds the demo installation into DEMOS/escalaN (DEMOS defaults to the
# folder run_vs_queries.sh uses, under the temporary directory), or reuses it when it is newer
# than tavudb-demo; runs the March delivery of entity 1 once, as a user does
# (`lurpago gerar --tipo MENSAL --mes 03 --entidade 1 --pasta DIR --sem-zip`), under
# /usr/bin/time -v; and, unless RAZAO=0, measures the run against its own statements executed
# alone (run_vs_queries, RAZAO repetitions after its warm-up, default 1; only up to escala
# RAZAO_ATE, default 1000: it runs the delivery four times). It prints a table of
# lines written, wall and CPU time, peak memory (maximum resident set size) and that ratio, with the
# load average before each run. Each escala's row is kept in bench/scale.tsv (measuring it
# again replaces it); the table of all rows goes into bench/README.md between the scale
# markers, and the plot of time against lines into bench/scale.png (gnuplot).
#
# Environment: BUILD (default build) is the build folder; it is configured with
# -DLURPA_BUILD_BENCH=ON and lurpago, tavudb-demo and run_vs_queries are built in it (unless
# CONSTRUIR=0: the programs as they are).
# `scripts/setup.sh --bench` installs time and gnuplot.
set -euo pipefail
cd "$(dirname "$0")/.."

escalas=("$@")
((${#escalas[@]})) || escalas=(50 100 200 500 1000)
build=${BUILD:-build}
demos=${DEMOS:-${TMPDIR:-/tmp}/lurpa-bench-demos}
razao_reps=${RAZAO:-1}
razao_ate=${RAZAO_ATE:-1000}
[[ -x /usr/bin/time ]] || { echo "scale.sh: /usr/bin/time missing (scripts/setup.sh --bench)" >&2; exit 1; }

if [[ "${CONSTRUIR:-1}" != 0 ]]; then
    cmake -S . -B "$build" -DLURPA_BUILD_BENCH=ON >/dev/null
    cmake --build "$build" --target lurpago tavudb-demo run_vs_queries >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
carga() { cut -d' ' -f1 /proc/loadavg; }
# "1:02.35" or "1:02:03" as seconds.
segundos() { awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; printf "%.1f", s }' <<<"$1"; }

# One row per escala measured, kept between runs: measuring an escala again replaces its row.
resultados=bench/scale.tsv
[[ -f "$resultados" ]] || touch "$resultados"
for escala in "${escalas[@]}"; do
    demo="$demos/escala$escala"
    construcao="reusada"
    if [[ ! -f "$demo/TAVU.INI" || "$build/tavudb/tavudb-demo" -nt "$demo/TAVU.INI" ]]; then
        rm -rf "$demo"
        mkdir -p "$demos"
        inicio=$(date +%s)
        "$build/tavudb/tavudb-demo" "$demo" --escala "$escala" >/dev/null
        construcao="$(($(date +%s) - inicio)) s"
    fi
    base=$(du -m "$demo/ARQ2018/TAVU2018.FDB" | cut -f1)

    pasta="$work/escala$escala"
    mkdir -p "$pasta"
    carga_antes=$(carga)
    /usr/bin/time -v -o "$work/time.txt" "$build/lurpago" gerar --ini "$demo/TAVU.INI" --tipo MENSAL --mes 03 \
        --entidade 1 --pasta "$pasta" --sem-zip >"$work/gerar.txt" 2>&1 || {
        cat "$work/gerar.txt" >&2
        exit 1
    }
    tempo=$(segundos "$(sed -n 's/.*Elapsed (wall clock) time.*): //p' "$work/time.txt")")
    memoria=$(($(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt") / 1024))
    cpu=$(awk -F': ' '/User time|System time/ { s += $2 } END { printf "%.1f", s }' "$work/time.txt")
    linhas=$(cat "$pasta"/* | wc -l)
    rm -rf "$pasta"

    razao="—"
    if ((razao_reps > 0 && escala <= razao_ate)); then
        "$build/bench/run_vs_queries" "$demo/TAVU.INI" "$razao_reps" 03 --sem-zip >"$work/razao.txt"
        razao=$(sed -n 's/.*razão por repetição: mediana \([0-9.]*\).*/\1/p' "$work/razao.txt")
    fi
    linha=$(printf '%s\t' "$escala" "$base" "$construcao" "$linhas" "$tempo" "$cpu" "$memoria" "$razao")
    linha+="$carga_antes"
    echo "$linha"
    { awk -F'\t' -v e="$escala" '$1 != e' "$resultados"; echo "$linha"; } | sort -n >"$work/resultados"
    cp "$work/resultados" "$resultados"
done

tabela="$work/tabela.md"
{
    echo "| demo escala | database | demo built in | lines written | run (wall) | run (CPU) | peak memory | run / statements alone | load before the run |"
    echo "|---|---|---|---|---|---|---|---|---|"
    awk -F'\t' '{ printf "| %s | %s MB | %s | %s | %s s | %s s | %s MB | %s | %s |\n", $1, $2, $3, $4, $5, $6, $7, $8, $9 }' \
        "$resultados"
} >"$tabela"
cat "$tabela"

# The table between the markers of bench/README.md.
readme=bench/README.md
if grep -q '<!-- scale:begin -->' "$readme"; then
    awk -v tabela="$tabela" '
        /<!-- scale:begin -->/ { print; while ((getline l < tabela) > 0) print l; fora = 1; next }
        /<!-- scale:end -->/ { fora = 0 }
        !fora' "$readme" >"$work/readme" && cp "$work/readme" "$readme"
fi

if command -v gnuplot >/dev/null; then
    gnuplot <<EOF
set terminal pngcairo size 800,500 noenhanced
set output "bench/scale.png"
set title "March delivery of entity 1: run time against lines written"
set xlabel "lines written"
set ylabel "run time (s)"
set datafile separator "\t"
set grid
set key left top
plot "$resultados" using 4:5 with linespoints pointtype 7 title "wall", \
     "" using 4:6 with linespoints pointtype 5 title "CPU", \
     "" using 4:5:(sprintf("escala %d", \$1)) with labels offset 0,1 notitle
EOF
    echo "gráfico: bench/scale.png"
else
    echo "sem gnuplot: gráfico não gerado (scripts/setup.sh --bench)"
fi

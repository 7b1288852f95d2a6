#!/usr/bin/env bash
# How every delivery grows with the municipality.
#
#   bench/scale.sh [ESCALA...]            default: 50 100 200 500 1000
#
# For each escala it builds the demo installation into DEMOS/escalaN (DEMOS defaults to the
# folder run_vs_queries.sh uses, under the temporary directory), or reuses it when it is newer
# than tavudb-demo. Then, for entity 1, each delivery once as a user makes it, under
# /usr/bin/time -v: the March monthly delivery (`gerar --tipo MENSAL --mes 03`), the planning
# one (`--tipo LOA`), the payroll one (`--tipo FOLHA`), all with --sem-zip, and the eleven
# annex statements of March (`anexo --numero todos`). It records lines written (for the
# statements, PDF pages), wall and CPU time, peak memory (maximum resident set size), the run
# against its own statements executed alone (run_vs_queries, one repetition after its
# warm-up; unless RAZAO=0, and for the statements, which it does not run, "—") and the five
# files (statements) that took longest, with their share of the run's CPU: for the
# generation deliveries from run_vs_queries' table by file, for the statements each timed
# alone (`anexo --numero NN`). Each row (delivery and escala) is kept in bench/scale.tsv
# (measuring it again replaces it); the tables go into bench/README.md between the scale
# markers and the plot of CPU time against escala into bench/scale.png (gnuplot).
#
# Environment: BUILD (default build) is the build folder; it is configured with
# -DLURPA_BUILD_BENCH=ON and lurpago, tavudb-demo and run_vs_queries are built in it (unless
# CONSTRUIR=0: the programs as they are). ENTREGAS (default "MENSAL LOA FOLHA ANEXO") picks
# the deliveries. `scripts/setup.sh --bench` installs time and gnuplot.
set -euo pipefail
cd "$(dirname "$0")/.."

escalas=("$@")
((${#escalas[@]})) || escalas=(50 100 200 500 1000)
read -ra entregas <<<"${ENTREGAS:-MENSAL LOA FOLHA ANEXO}"
build=${BUILD:-build}
demos=${DEMOS:-${TMPDIR:-/tmp}/lurpa-bench-demos}
razao=${RAZAO:-1}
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
# The figures of /usr/bin/time -v's report: wall, CPU, peak memory (MB).
parede() { segundos "$(sed -n 's/.*Elapsed (wall clock) time.*): //p' "$1")"; }
cpu() { awk -F': ' '/User time|System time/ { s += $2 } END { printf "%.1f", s }' "$1"; }
memoria() { echo $(($(sed -n 's/.*Maximum resident set size (kbytes): //p' "$1") / 1024)); }

# Runs one delivery of the demo at INI into a new folder under /usr/bin/time; fails loudly.
executa() {  # entrega ini pasta
    local entrega=$1 ini=$2 pasta=$3
    rm -rf "$pasta" && mkdir -p "$pasta"
    local comando=("$build/lurpago")
    case "$entrega" in
    MENSAL) comando+=(gerar --tipo MENSAL --mes 03 --entidade 1 --pasta "$pasta" --sem-zip) ;;
    LOA | FOLHA) comando+=(gerar --tipo "$entrega" --mes 03 --entidade 1 --pasta "$pasta" --sem-zip) ;;
    ANEXO) comando+=(anexo --numero todos --mes 03 --entidade 1 --pdf "$pasta") ;;
    esac
    /usr/bin/time -v -o "$work/time.txt" "${comando[@]}" --ini "$ini" >"$work/saida.txt" 2>&1 || {
        cat "$work/saida.txt" >&2
        exit 1
    }
}

# Lines written by a generation (every file of the folder), pages for the statements' PDFs.
escritas() {  # entrega pasta
    if [[ "$1" == ANEXO ]]; then
        for pdf in "$2"/*.pdf; do pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }'; done | awk '{ s += $1 } END { print s }'
    else
        cat "$2"/* | wc -l
    fi
}

# The five files that took longest, "NAME share%", from run_vs_queries' table by file (the
# CPU of the run's side) or, for the statements, from each one run alone.
mais_lentos() {  # entrega ini
    if [[ "$1" == ANEXO ]]; then
        for n in 01 02 03 04 05 06 07 08 09 10 11; do
            /usr/bin/time -f "%U %S" -o "$work/um.txt" "$build/lurpago" anexo --numero "$n" --mes 03 --entidade 1 \
                --pdf "$work/anexo$n.pdf" --ini "$2" >/dev/null 2>&1 || true
            awk -v n="Anexo $n" '{ print n "\t" $1 + $2 }' "$work/um.txt"
        done
    else
        awk '/^por parte/ { dentro = 1; getline; next } dentro && NF >= 8 { print $1 "\t" $(NF - 3) }
             dentro && NF < 8 { dentro = 0 }' "$work/razao.txt"
    fi | sort -t$'\t' -k2 -gr | awk -F'\t' '{ nome[NR] = $1; t[NR] = $2; total += $2 }
        END { for (i = 1; i <= 5 && i <= NR; i++) printf "%s%s %.0f%%", (i > 1 ? ", " : ""), nome[i], 100 * t[i] / total }'
}

# One row per delivery and escala, kept between runs: measuring one again replaces its row.
resultados=bench/scale.tsv
[[ -f "$resultados" ]] || touch "$resultados"
for escala in "${escalas[@]}"; do
    demo="$demos/escala$escala"
    construcao="reusada"
    if [[ ! -f "$demo/TAVU.INI" || "$build/tavudb/tavudb-demo" -nt "$demo/TAVU.INI" ]]; then
        rm -rf "$demo"
        mkdir -p "$demos"
        /usr/bin/time -v -o "$work/time.txt" "$build/tavudb/tavudb-demo" "$demo" --escala "$escala" >/dev/null
        construcao="$(parede "$work/time.txt") s (CPU $(cpu "$work/time.txt") s)"
    fi
    base=$(du -m "$demo/ARQ2018/TAVU2018.FDB" | cut -f1)

    for entrega in "${entregas[@]}"; do
        carga_antes=$(carga)
        executa "$entrega" "$demo/TAVU.INI" "$work/saida"
        tempo=$(parede "$work/time.txt") processador=$(cpu "$work/time.txt") pico=$(memoria "$work/time.txt")
        linhas=$(escritas "$entrega" "$work/saida")

        proporcao="—"
        : >"$work/razao.txt"
        if [[ "$entrega" != ANEXO ]] && ((razao > 0)); then
            "$build/bench/run_vs_queries" "$demo/TAVU.INI" "$razao" 03 --sem-zip --tipo "$entrega" >"$work/razao.txt"
            proporcao=$(sed -n 's/.*razão das medianas: [0-9.]* (parede), \([0-9.]*\) (CPU).*/\1/p' "$work/razao.txt")
        fi
        lentos=$(mais_lentos "$entrega" "$demo/TAVU.INI")
        linha=$(printf '%s\t' "$entrega" "$escala" "$base" "$construcao" "$linhas" "$tempo" "$processador" "$pico" \
            "$proporcao" "$lentos")
        linha+="$carga_antes"
        echo "$linha"
        { awk -F'\t' -v d="$entrega" -v e="$escala" '!($1 == d && $2 == e)' "$resultados"; echo "$linha"; } |
            sort -t$'\t' -k1,1 -k2,2n >"$work/resultados"
        cp "$work/resultados" "$resultados"
    done
done

tabela="$work/tabela.md"
{
    echo "| delivery | demo escala | database | demo built in | lines written | run (wall) | run (CPU) | peak memory | run / statements alone (CPU) | five slowest files (share of the run's CPU) | load before the run |"
    echo "|---|---|---|---|---|---|---|---|---|---|---|"
    awk -F'\t' '{ printf "| %s | %s | %s MB | %s | %s | %s s | %s s | %s MB | %s | %s | %s |\n",
                  $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11 }' "$resultados"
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
    for entrega in MENSAL LOA FOLHA ANEXO; do
        awk -F'\t' -v d="$entrega" '$1 == d { print $2 "\t" $7 }' "$resultados" >"$work/$entrega.dat"
    done
    gnuplot <<EOF
set terminal pngcairo size 800,500 noenhanced
set output "bench/scale.png"
set title "Entity 1, every delivery: CPU time of the run against the demo's escala"
set xlabel "demo escala"
set ylabel "CPU time of the run (s)"
set logscale xy
set grid
set key left top
plot "$work/MENSAL.dat" using 1:2 with linespoints pointtype 7 title "MENSAL (March)", \
     "$work/LOA.dat" using 1:2 with linespoints pointtype 5 title "LOA", \
     "$work/FOLHA.dat" using 1:2 with linespoints pointtype 9 title "FOLHA", \
     "$work/ANEXO.dat" using 1:2 with linespoints pointtype 11 title "anexo todos (March)"
EOF
    echo "gráfico: bench/scale.png"
else
    echo "sem gnuplot: gráfico não gerado (scripts/setup.sh --bench)"
fi

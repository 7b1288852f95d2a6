#!/usr/bin/env bash
# Times a whole monthly generation (`lurpago gerar`) on the demo installation.
#
#   bench/gerar_bench.sh [ESCALA] [REPETICOES]
#
# ESCALA (default 20) sizes the demo year (tavudb-demo --escala); REPETICOES (default 5) runs
# of January for the prefeitura (entity 1) are timed, each into a fresh folder. Environment:
# BUILD (default build) is the build folder holding lurpago and tavudb/tavudb-demo; LURPAGO
# and TAVUDB_DEMO override the two programs. Prints each run's wall time, then the fastest
# and the median, the files' total lines and bytes, and lines per second of the median run.
set -euo pipefail
cd "$(dirname "$0")/.."

escala=${1:-20}
repeticoes=${2:-5}
build=${BUILD:-build}
lurpago=${LURPAGO:-$build/lurpago}
demo=${TAVUDB_DEMO:-$build/tavudb/tavudb-demo}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$demo" "$work/demo" --escala "$escala" >/dev/null
echo "demo: escala $escala, base $(du -h "$work/demo/ARQ2018/TAVU2018.FDB" | cut -f1)"

tempos=()
for ((i = 1; i <= repeticoes; i++)); do
    saida="$work/saida$i"
    mkdir "$saida"
    inicio=$(date +%s%N)
    status=0
    "$lurpago" gerar --tipo MENSAL --mes 01 --entidade 1 --pasta "$saida" --ini "$work/demo/TAVU.INI" \
        >"$work/log$i" 2>&1 || status=$?
    fim=$(date +%s%N)
    if ((status > 1)); then
        cat "$work/log$i" >&2
        echo "lurpago gerar falhou (saída $status)" >&2
        exit 1
    fi
    ms=$(((fim - inicio) / 1000000))
    tempos+=("$ms")
    echo "execução $i: ${ms} ms (saída $status)"
done

ordenados=($(printf '%s\n' "${tempos[@]}" | sort -n))
mediana=${ordenados[$((repeticoes / 2))]}
linhas=$(cat "$work/saida1"/*.[tT][xX][tT] | tr -cd '\n' | wc -c)
bytes=$(cat "$work/saida1"/*.[tT][xX][tT] | wc -c)
echo "mais rápida: ${ordenados[0]} ms; mediana: ${mediana} ms"
echo "arquivos TXT: $(ls "$work/saida1" | grep -ci "\.txt$"), ${linhas} linhas, ${bytes} bytes"
if ((mediana > 0)); then
    echo "linhas por segundo (mediana): $((linhas * 1000 / mediana))"
fi

#!/usr/bin/env bash
# The demo as a large town: built at escala N (default 20), its March delivery of the
# prefeitura is clean (exit 0: no error logged), passes `verificar`, and every family of
# March's documents has grown from escala 1 by at least one line per step of escala.
#   large_demo_test.sh LURPAGO TAVUDB_DEMO [N]
set -uo pipefail
lurpago=$1 demo=$2 escala=${3:-20}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

falhas=0
for e in 1 "$escala"; do
    if ! "$demo" "$dir/demo$e" --escala "$e" >"$dir/demo$e.out" 2>&1; then
        echo "escala $e: the demo was not built"; cat "$dir/demo$e.out"; exit 1
    fi
    mkdir "$dir/saida$e"
    if ! "$lurpago" gerar --ini "$dir/demo$e/TAVU.INI" --tipo MENSAL --mes 03 --entidade 1 --pasta "$dir/saida$e" \
        --sem-zip >"$dir/gerar$e.out" 2>&1; then
        echo "escala $e: the March delivery was not clean"; tail -30 "$dir/gerar$e.out"; falhas=$((falhas + 1))
    fi
    if ! "$lurpago" verificar "$dir/saida$e" >"$dir/verificar$e.out" 2>&1; then
        echo "escala $e: verificar refused the delivery"; grep -v ': OK$' "$dir/verificar$e.out" | head -20
        falhas=$((falhas + 1))
    fi
done

# Commitments and their annulments, liquidations and theirs, payment orders and theirs, the
# journal, procurement (process, items, bidders' documents, proposals, judgement,
# homologation) and the fleet.
linhas() { wc -l <"$dir/saida$1/${2}0318.txt" 2>/dev/null || echo 0; }
for arquivo in EMP ANL LQD ALQ OPS AOP LNC ABL PRL JGL HBL HML CVC; do
    pequena=$(linhas 1 "$arquivo") grande=$(linhas "$escala" "$arquivo")
    if ((grande < pequena + escala - 1)); then
        echo "$arquivo: $pequena lines at escala 1, $grande at escala $escala"
        falhas=$((falhas + 1))
    fi
done

[ "$falhas" -eq 0 ] && echo "large demo (escala $escala): passed"
exit "$falhas"

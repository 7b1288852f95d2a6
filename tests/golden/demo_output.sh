#!/usr/bin/env bash
# The monthly files of the demo municipality, byte for byte: builds the demo at escala 1 and
# 10 and runs the monthly delivery of months 01, 03 and 12 for every entity of the demo.
#
#   demo_output.sh save    BUILD DIR   writes the outputs under DIR (the reference)
#   demo_output.sh compare BUILD DIR   writes them again and compares them with DIR
#
# The generation date is the only field that moves with the calendar: the reference keeps the
# day it was saved on (DIR/DATA), and today's date in a new file is read as that day. Files
# that the reference does not hold (court files built after it was saved) are not compared;
# `save` again when a change is meant to alter the files.
set -euo pipefail
modo=$1 build=$(cd "$2" && pwd) ref=$3
escalas=(1 10) meses=(01 03 12) entidades=(1 2 3 4)
trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
hoje=$(date +%d%m%Y)

gera() {  # escala destino
    local escala=$1 destino=$2
    "$build/tavudb/tavudb-demo" "$trabalho/demo$escala" --escala "$escala" >/dev/null
    for mes in "${meses[@]}"; do
        for ent in "${entidades[@]}"; do
            local pasta="$destino/escala$escala/$mes/$ent"
            mkdir -p "$pasta"
            "$build/lurpago" gerar --ini "$trabalho/demo$escala/TAVU.INI" --tipo MENSAL --mes "$mes" \
                --entidade "$ent" --pasta "$pasta" --sem-zip >/dev/null 2>&1 || true
            rm -f "$pasta/.lurpago.lock"
        done
    done
}

case "$modo" in
save)
    rm -rf "$ref" && mkdir -p "$ref"
    for e in "${escalas[@]}"; do gera "$e" "$ref"; done
    echo "$hoje" >"$ref/DATA"
    ;;
compare)
    novo="$trabalho/novo"
    for e in "${escalas[@]}"; do gera "$e" "$novo"; done
    dataRef=$(cat "$ref/DATA")
    if [[ "$dataRef" != "$hoje" ]]; then
        find "$novo" -name "*.txt" -o -name "*.TXT" | xargs -r env LC_ALL=C sed -i "s/$hoje/$dataRef/g"
    fi
    diferentes=0
    while IFS= read -r arquivo; do
        if ! cmp -s "$ref/$arquivo" "$novo/$arquivo"; then
            echo "differs: $arquivo" >>"$trabalho/diff"
            diferentes=1
        fi
    done < <(cd "$ref" && find . -type f ! -name DATA | sort)
    if [ "$diferentes" -eq 0 ]; then
        echo "demo output: identical to the reference"
    else
        head -50 "$trabalho/diff"
        echo "demo output: DIFFERS from the reference"
        exit 1
    fi
    ;;
*) echo "uso: $0 save|compare BUILD DIR" >&2; exit 2 ;;
esac

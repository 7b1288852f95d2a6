#!/usr/bin/env bash
# `lurpago gerar` in its batch form on the demo: three entities × two months in one command,
# each folder byte for byte the single run of its entity and month (the generation date aside),
# the summary's lines, CSV and exit status, every delivery's log in one PDF; a refused entity listed before anything is
# written; and an interrupted batch leaving its complete deliveries and no partial one.
#   batch_test.sh LURPAGO TAVUDB_DEMO
set -uo pipefail
lurpago=$1 demo=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
"$demo" "$dir/demo" >/dev/null || fail "demo database not built"
gerar() { "$lurpago" gerar --ini "$dir/demo/TAVU.INI" --tipo MENSAL "$@"; }
hoje=$(date +%d%m%Y)

# The court files of a folder with the generation date masked, and the archive's entries.
conteudo() {
    (cd "$1" && for f in $(ls | grep -iv '\.zip$' | sort); do echo "== $f"; LC_ALL=C sed "s/$hoje/DDMMAAAA/g" "$f"; done
     for z in $(ls *.zip 2>/dev/null); do echo "== $z"; unzip -Z1 "$z" | sort; done)
}

mkdir "$dir/lote"
gerar --entidade 1,2,3 --mes 01-02 --pasta "$dir/lote" --relatorio-erros "$dir/erros.pdf" >"$dir/lote.out" 2>&1
status=$?
esperado=0
for ent in 1 2 3; do
    for mes in 01 02; do
        pasta="$dir/unica_${ent}_$mes"
        mkdir "$pasta"
        gerar --entidade "$ent" --mes "$mes" --pasta "$pasta" >"$pasta.out" 2>&1
        unica=$?
        [ "$unica" -gt "$esperado" ] && esperado=$unica
        lote="$dir/lote/ENTIDADE_${ent}_MES_$mes"
        [ -d "$lote" ] || fail "no folder $lote: $(ls "$dir/lote")"
        diff <(conteudo "$pasta") <(conteudo "$lote") >"$dir/diff" || fail "entity $ent month $mes differs: $(head "$dir/diff")"
        zip=$(cd "$pasta" && ls *.zip 2>/dev/null)
        arquivos=$(cd "$pasta" && ls | grep -icv '\.zip$')
        [ -n "$zip" ] || zip="[^;]*"
        grep -q "^$ent;$mes;ENTIDADE_${ent}_MES_$mes;$arquivos;[0-9]*;[0-9]*;$zip;" "$dir/lote/RESUMO_MENSAL_01-02.csv" ||
            fail "summary line of entity $ent month $mes: $(cat "$dir/lote/RESUMO_MENSAL_01-02.csv")"
        grep -Eq "^$ent +$mes +$arquivos " "$dir/lote.out" || fail "printed summary line of $ent/$mes: $(tail -9 "$dir/lote.out")"
    done
done
[ "$status" -eq "$esperado" ] || fail "the batch ended with $status, the worst single run with $esperado"
[ "$(wc -l <"$dir/lote/RESUMO_MENSAL_01-02.csv")" -eq 7 ] || fail "summary lines: $(cat "$dir/lote/RESUMO_MENSAL_01-02.csv")"
head -1 "$dir/lote/RESUMO_MENSAL_01-02.csv" | grep -q "^Entidade;Mês;Pasta;Arquivos;Erros;Advertências;Arquivo compactado;Motivo" ||
    fail "summary heading"
[ "$(pdftotext -layout "$dir/erros.pdf" - | grep -Ec "^Entidade: 000[123]-.*Mes: 0[12] - ")" -eq 6 ] ||
    fail "the PDF holds no heading per delivery: $(pdftotext -layout "$dir/erros.pdf" - | head -20)"
[ "$(ls "$dir/lote" | wc -l)" -eq 7 ] || fail "the batch's folder holds: $(ls "$dir/lote")"

# One entity refused: every refusal at once, nothing written.
mkdir "$dir/recusa"
gerar --entidade 1,99,2 --mes 01 --pasta "$dir/recusa" >"$dir/recusa.out" 2>&1
status=$?
[ "$status" -eq 1 ] || fail "a batch with an unknown entity ended with $status"
grep -q "Entidade 99: A Unidade Gestora 99 não existe na base de dados!!!" "$dir/recusa.out" || fail "refusal: $(cat "$dir/recusa.out")"
[ -z "$(ls -A "$dir/recusa")" ] || fail "a refused batch wrote: $(ls -A "$dir/recusa")"

# Interrupted while the later deliveries run: every folder left is the same complete delivery
# as the batch above made, the one being written is gone, the summary says what was not made.
for atraso in 2 4; do
    rm -rf "$dir/parada" && mkdir "$dir/parada"
    gerar --entidade 1-3 --mes 01-02 --pasta "$dir/parada" >"$dir/parada.out" 2>&1 &
    pid=$!
    sleep "$atraso"
    kill -INT "$pid"
    wait "$pid"
    status=$?
    completas=0
    for pasta in "$dir/parada"/ENTIDADE_*; do
        [ -d "$pasta" ] || continue
        diff <(conteudo "$dir/lote/${pasta##*/}") <(conteudo "$pasta") >"$dir/diff" ||
            fail "after ${atraso}s, a partial delivery in ${pasta##*/}: $(head -5 "$dir/diff")"
        completas=$((completas + 1))
    done
    if [ "$status" -eq 130 ]; then
        grep -q "Geração interrompida" "$dir/parada.out" || fail "interruption message: $(tail -3 "$dir/parada.out")"
        [ "$completas" -lt 6 ] || fail "an interrupted batch made every delivery"
        grep -Eq "interrompid" "$dir/parada/RESUMO_MENSAL_01-02.csv" || fail "summary of the interrupted batch"
    else
        [ "$status" -le 1 ] && [ "$completas" -eq 6 ] || fail "after ${atraso}s: exit $status, $completas deliveries"
    fi
done

echo "batch deliveries: passed"

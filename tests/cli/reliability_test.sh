#!/usr/bin/env bash
# What a clerk's machine does to the program: two runs on one local database at once, a signal
# once the archive is made or at the very start, a full disk under the PDFs, a database file
# cut short, and the check of what the runs delivered.
#   reliability_test.sh LURPAGO TAVUDB_DEMO
set -uo pipefail
lurpago=$1 demo=$2
dir=$(mktemp -d)
cheio=""
cleanup() {
    [ -n "$cheio" ] && umount "$cheio"
    rm -rf "$dir"
}
trap cleanup EXIT
falhas=0
falha() {
    echo "FALHA: $*"
    falhas=$((falhas + 1))
}
"$demo" "$dir/demo" >/dev/null || exit 1
ini="$dir/demo/TAVU.INI"
# March's delivery: its payment orders are annulled, and the run numbers them.
gerar=("$lurpago" gerar --ini "$ini" --tipo MENSAL --mes 03 --entidade 1)

# Two runs of one delivery at once on the embedded engine, into two folders: the database is
# shared, both succeed, and they write the same files.
mkdir "$dir/a" "$dir/b"
"${gerar[@]}" --pasta "$dir/a" >"$dir/a.out" 2>&1 &
pa=$!
"${gerar[@]}" --pasta "$dir/b" >"$dir/b.out" 2>&1 &
pb=$!
wait "$pa"; sa=$?
wait "$pb"; sb=$?
[ "$sa" -eq 0 ] && [ "$sb" -eq 0 ] || falha "two runs at once: exits $sa and $sb: $(tail -2 "$dir/a.out") $(tail -2 "$dir/b.out")"
diff -r -x '*.zip' "$dir/a" "$dir/b" >/dev/null || falha "two runs at once wrote different files"
for entrega in "$dir/a" "$dir/b"; do
    "$lurpago" verificar "$entrega/NORVA_MENSAL_1_03.zip" >"$dir/verificar.out" 2>&1 ||
        falha "verificar $entrega: $(tail -3 "$dir/verificar.out")"
done

# A signal once the run says it succeeded: the archive is in place, and the run stands.
rm -rf "$dir/a" && mkdir "$dir/a"
"${gerar[@]}" --pasta "$dir/a" >"$dir/tarde.out" 2>&1 &
pid=$!
for _ in $(seq 600); do
    grep -q "Arquivos gerados com Sucesso" "$dir/tarde.out" && break
    sleep 0.05
done
kill -INT "$pid" 2>/dev/null
wait "$pid"; status=$?
[ "$status" -eq 0 ] && [ -f "$dir/a/NORVA_MENSAL_1_03.zip" ] ||
    falha "a signal after the archive: exit $status, files: $(ls "$dir/a" | tr '\n' ' ')"

# SIGTERM at the very start interrupts the run; it does not kill the program. The signals are
# taken before anything else the program does: as soon as the process blocks them (its own
# code has started), a SIGTERM is an interruption.
rm -rf "$dir/a" && mkdir "$dir/a"
"${gerar[@]}" --pasta "$dir/a" >"$dir/cedo.out" 2>&1 &
pid=$!
while kill -0 "$pid" 2>/dev/null; do
    read -r _ mascara < <(grep '^SigBlk:' "/proc/$pid/status" 2>/dev/null) || true
    [ -n "${mascara:-}" ] && (((16#$mascara & 16#4002) == 16#4002)) && break  # SIGINT and SIGTERM
done
kill -TERM "$pid"
wait "$pid"; status=$?
[ "$status" -eq 130 ] || falha "SIGTERM at the start: exit $status"
ls "$dir/a"/*.zip >/dev/null 2>&1 && falha "SIGTERM at the start left an archive"

# A full disk under the PDFs: the command fails, says why, and leaves no PDF.
mkdir "$dir/cheio"
if mount -t tmpfs -o size=16k tmpfs "$dir/cheio" 2>/dev/null; then
    cheio="$dir/cheio"
    "$lurpago" anexo --ini "$ini" --numero 01 --mes 01 --entidade 1 --pdf "$cheio/anexo.pdf" >"$dir/pdf.out" 2>&1
    status=$?
    [ "$status" -eq 2 ] && grep -q "Não há espaço livre no disco" "$dir/pdf.out" ||
        falha "anexo on a full disk: exit $status: $(cat "$dir/pdf.out")"
    rm -rf "$dir/a" && mkdir "$dir/a"
    "${gerar[@]}" --pasta "$dir/a" --relatorio-erros "$cheio/erros.pdf" >"$dir/pdf.out" 2>&1
    status=$?
    [ "$status" -eq 2 ] && grep -q "Não há espaço livre no disco" "$dir/pdf.out" ||
        falha "gerar --relatorio-erros on a full disk: exit $status: $(tail -3 "$dir/pdf.out")"
    [ -z "$(ls -A "$cheio")" ] || falha "a full disk kept: $(ls -A "$cheio" | tr '\n' ' ')"
else
    echo "full disk: skipped (no permission to mount a tmpfs)"
fi

# A database file cut in half: the message says so, names it and tells what to do.
cp -r "$dir/demo" "$dir/cortada"
sed -i "s|$dir/demo|$dir/cortada|" "$dir/cortada/TAVU.INI"
base="$dir/cortada/ARQ2018/TAVU2018.FDB"
truncate -s $(($(stat -c %s "$base") / 2)) "$base"
"$lurpago" info --ini "$dir/cortada/TAVU.INI" >"$dir/cortada.out" 2>&1
grep -q "A base de dados \"$base\" parece danificada ou incompleta" "$dir/cortada.out" &&
    grep -q "Restaure a cópia de segurança" "$dir/cortada.out" ||
    falha "a database cut in half: $(cat "$dir/cortada.out")"

[ "$falhas" -eq 0 ] && echo "reliability: passed"
exit "$falhas"

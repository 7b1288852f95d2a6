#!/usr/bin/env bash
# The Windows installer script builds with makensis around the cross-built core (its test
# program stands in for lurpago.exe, the MinGW runtime DLLs for the program's DLLs), installs
# under Wine silently — the program, its DLLs, the Start-menu entries, the manual — and its
# uninstaller removes what it installed and keeps the INI files beside the program.
#   windows_installer_test.sh PROGRAM.exe CXX STRIP VERSION SOURCE_DIR
set -euo pipefail
programa=$1 cxx=$2 strip=$3 versao=$4 fonte=$5
trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT

mkdir -p "$trabalho/dlls/platforms"
"$strip" -o "$trabalho/lurpago.exe" "$programa"  # as a release is shipped, without its debugging data
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    cp "$("$cxx" -print-file-name="$dll")" "$trabalho/dlls/"
done
cp "$trabalho/dlls/libwinpthread-1.dll" "$trabalho/dlls/platforms/qwindows.dll"  # a plugin's place
# The manual page as text for Notepad: UTF-8 with CR LF.
groff -man -Tutf8 -k -P-cbou "$fonte/packaging/lurpago.1" | sed 's/$/\r/' >"$trabalho/manual.txt"
grep -q "verificar" "$trabalho/manual.txt"

makensis -V2 -DVERSAO="$versao" -DPROGRAMA="$trabalho/lurpago.exe" -DDLLS="$trabalho/dlls" -DMANUAL="$trabalho/manual.txt" \
    -DSAIDA="$trabalho/instalador.exe" "$fonte/packaging/windows/lurpago.nsi"

destino=$(winepath -u 'C:\Program Files\Lurpago')
menu=$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Lurpago')
rm -rf "$destino" "$menu"
wine "$trabalho/instalador.exe" /S
for arquivo in lurpago.exe libstdc++-6.dll platforms/qwindows.dll "Manual do Lurpago.txt" Desinstalar.exe; do
    [ -f "$destino/$arquivo" ] || { echo "not installed: $arquivo"; exit 1; }
done
for atalho in Lurpago.lnk "Manual do Lurpago.lnk"; do
    [ -f "$menu/$atalho" ] || { echo "no Start-menu entry: $atalho"; exit 1; }
done
wine "$destino/lurpago.exe" --gtest_list_tests >"$trabalho/testes"  # the installed program runs
grep -q "Verificacao" "$trabalho/testes"

printf '[TAVU]\r\nAno=2018\r\n' >"$destino/TAVU.INI"
wine "$destino/Desinstalar.exe" /S
wineserver -w  # the uninstaller runs on from a copy of itself
[ ! -e "$menu" ] || { echo "the Start-menu folder stayed"; exit 1; }
[ "$(ls "$destino")" = TAVU.INI ] || { echo "left behind: $(ls "$destino")"; exit 1; }
rm -rf "$destino"
echo "windows installer: passed"

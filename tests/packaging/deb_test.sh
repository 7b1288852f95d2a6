#!/usr/bin/env bash
# The Debian package: built from the build folder by CPack, its contents and declared
# dependencies, and the program it installs run from a scratch root against a demo installation.
#   deb_test.sh BUILD_DIR
set -uo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
falhas=0
falha() { echo "FAIL: $*"; falhas=$((falhas + 1)); }

if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
    echo "no dpkg-deb/dpkg-shlibdeps here: package test skipped"
    exit 0
fi

(cd "$build" && cpack -G DEB -B "$work/pacote" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
versao=$("$build/lurpago" --version | awk '{print $2}')
deb="$work/pacote/lurpago_${versao}_amd64.deb"
[ -f "$deb" ] || { ls "$work/pacote"; falha "no $deb"; exit 1; }

conteudo=$(dpkg-deb -c "$deb")
for f in ./usr/bin/lurpago ./usr/share/man/man1/lurpago.1.gz ./usr/share/applications/lurpago.desktop \
         ./usr/share/icons/hicolor/scalable/apps/lurpago.svg; do
    grep -q " $f\$" <<<"$conteudo" || falha "package lacks $f"
done
grep -q "tavudb-demo\|lurpa_tests" <<<"$conteudo" && falha "package carries the demo builder or the tests"

depende=$(dpkg-deb -f "$deb" Depends)
for d in libfbclient2 firebird3.0-server-core libqt6widgets6 libqt6printsupport6 libzip4 qt6-qpa-plugins \
         qt6-translations-l10n; do
    grep -q "$d" <<<"$depende" || falha "Depends lacks $d: $depende"
done

dpkg -x "$deb" "$work/raiz"
instalado="$work/raiz/usr/bin/lurpago"
[ "$("$instalado" --version)" = "lurpago $versao" ] || falha "installed --version: $("$instalado" --version)"
zcat "$work/raiz/usr/share/man/man1/lurpago.1.gz" | grep -q "lurpago $versao" || falha "manual page without the version"
grep -q "^Exec=lurpago$" "$work/raiz/usr/share/applications/lurpago.desktop" || falha "desktop entry's Exec"

"$build/tavudb/tavudb-demo" "$work/demo" >/dev/null || { falha "demo"; exit 1; }
"$instalado" info --ini "$work/demo/TAVU.INI" >"$work/info.out" 2>&1 || falha "installed info: $(cat "$work/info.out")"
grep -q "Exercício: 2018" "$work/info.out" || falha "installed info says: $(cat "$work/info.out")"

[ "$falhas" -eq 0 ] && echo "Debian package: passed"
exit "$falhas"

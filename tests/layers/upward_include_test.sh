#!/usr/bin/env bash
# The layer check fails the build on an include that points upward or on a header of the
# operating system outside the platform layer, and passes the real tree.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
check() { cmake -DSOURCE_DIR="$1" -DSTAMP="$tree/stamp" -P "$repo/cmake/check_layers.cmake"; }

check "$repo" >/dev/null

mkdir -p "$tree/src/db" "$tree/src/export/engine"
printf '#include "export/engine/tdmarqs.h"\n' >"$tree/src/db/tdm.cpp"
if check "$tree" 2>"$tree/err"; then
    echo "an include from db into the export engine passed the check"
    exit 1
fi
grep -q 'src/db/tdm.cpp: export/engine/tdmarqs.h is above its layer' "$tree/err"

printf '#include "base/utf8.h"\n#include "base/platform/system.h"\n' >"$tree/src/db/tdm.cpp"
check "$tree" >/dev/null

mkdir -p "$tree/src/base/platform" "$tree/tests/cli"
printf '#include <unistd.h>\n#include <windows.h>\n' >"$tree/src/base/platform/system_posix.cpp"
check "$tree" >/dev/null
for header in '<sys/file.h>' '<windows.h>' '<csignal>' '<io.h>'; do
    printf '#include %s\n' "$header" >"$tree/tests/cli/gerar_test.cpp"
    if check "$tree" 2>"$tree/err"; then
        echo "$header outside the platform layer passed the check"
        exit 1
    fi
    grep -q "tests/cli/gerar_test.cpp: #include $header belongs in src/base/platform" "$tree/err"
done
rm "$tree/tests/cli/gerar_test.cpp"
check "$tree" >/dev/null
echo "layer check: passed"

#!/usr/bin/env bash
# The layer check fails the build on an include that points upward and passes the real tree.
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

printf '#include "base/utf8.h"\n' >"$tree/src/db/tdm.cpp"
check "$tree" >/dev/null
echo "layer check: passed"

#!/usr/bin/env bash
# Installs every Debian package the project needs. Idempotent: when everything is
# installed it only checks and returns. Run as root or with sudo available.
#
#   scripts/setup.sh           what building and testing need
#   scripts/setup.sh --bench   and what the benchmark scripts use (bench/scale.sh)
#   scripts/setup.sh --fuzz    and clang with libFuzzer (bench/fuzz.sh)
#   scripts/setup.sh --windows and the MinGW-w64 cross compiler, Wine and NSIS: scripts/test.sh
#                              then also builds the core for Windows and runs its tests under Wine
# The options combine (scripts/setup.sh --bench --windows).
set -euo pipefail

PACKAGES=(
  build-essential dpkg-dev cmake ninja-build pkg-config
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils firebird3.0-server
  qt6-base-dev qt6-translations-l10n
  libzip-dev libsimpleini-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils xvfb
)
for option in "$@"; do
  case "$option" in
    --bench) PACKAGES+=(time gnuplot-nox) ;;
    --fuzz) PACKAGES+=(clang libfuzzer-14-dev) ;;
    --windows) PACKAGES+=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 googletest nsis) ;;
    *) echo "setup: unknown option $option" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
echo "setup: all packages present"

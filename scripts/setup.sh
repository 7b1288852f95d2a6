#!/usr/bin/env bash
# Installs every Debian package the project needs. Idempotent: when everything is
# installed it only checks and returns. Run as root or with sudo available.
#
#   scripts/setup.sh           what building and testing need
#   scripts/setup.sh --bench   and what the benchmark scripts use (bench/scale.sh)
#   scripts/setup.sh --fuzz    and clang with libFuzzer (bench/fuzz.sh)
set -euo pipefail

PACKAGES=(
  build-essential dpkg-dev cmake ninja-build pkg-config
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils firebird3.0-server
  qt6-base-dev qt6-translations-l10n
  libzip-dev libsimpleini-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils xvfb
)
if [[ "${1:-}" == --bench ]]; then
  PACKAGES+=(time gnuplot-nox)
fi
if [[ "${1:-}" == --fuzz ]]; then
  PACKAGES+=(clang libfuzzer-14-dev)
fi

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

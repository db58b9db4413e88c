#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# Usage: scripts/setup.sh [run|test]
set -euo pipefail
want=(g++ cmake ninja-build pkg-config libpugixml-dev)
if [ "${1:-run}" = test ]; then
  want+=(libgtest-dev libgmock-dev libbenchmark-dev mono-mcs mono-runtime libmono-system-runtime-serialization4.0-cil clang libclang-rt-14-dev)
fi
missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

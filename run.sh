#!/usr/bin/env bash
# Builds and runs the game: ./run.sh [football options]
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFOOTBALL_TESTS=OFF -DFOOTBALL_BENCH=OFF >/dev/null
cmake --build build/release --target football
exec build/release/football "$@"

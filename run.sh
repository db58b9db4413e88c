#!/usr/bin/env bash
# Builds and runs the game: ./run.sh [football options]
# The build happens in the checkout, with its output on standard error; the game runs in the caller's folder.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
{
  "$here/scripts/setup.sh" run
  cmake -S "$here" -B "$here/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFOOTBALL_TESTS=OFF -DFOOTBALL_BENCH=OFF >/dev/null
  cmake --build "$here/build/release" --target football
} >&2
exec "$here/build/release/football" "$@"

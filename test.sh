#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them all.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
# Warnings are errors unless FOOTBALL_WERROR=OFF.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFOOTBALL_SANITIZE=ON -DFOOTBALL_BENCH=OFF \
  -DFOOTBALL_WERROR="${FOOTBALL_WERROR:-ON}" >/dev/null
cmake --build build/sanitize
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build/sanitize --output-on-failure -j "$(nproc)" "$@"

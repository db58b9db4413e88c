#!/usr/bin/env bash
# Builds the Release configuration with the benchmarks and runs each benchmark once, briefly, so a
# benchmark that no longer builds, runs or finds what it measures fails. Figures come from full
# runs of build/bench/bench/football_bench pinned to one core (taskset -c N).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DFOOTBALL_TESTS=OFF -DFOOTBALL_BENCH=ON >/dev/null
cmake --build build/bench
bench=build/bench/bench/football_bench
[ -x "$bench" ] || { echo "bench_smoke: the benchmarks were not built"; exit 1; }
out=$("$bench" --benchmark_min_time=0.01 2>&1) || { echo "$out"; echo "bench_smoke: the benchmarks failed"; exit 1; }
echo "$out"
if grep -q "ERROR OCCURRED" <<<"$out"; then echo "bench_smoke: a benchmark reported an error"; exit 1; fi

#!/usr/bin/env bash
# Builds one libFuzzer entry with clang and runs it for a fixed number of seconds.
# Usage: fuzz.sh CLANGXX SOURCE_DIR WORK_DIR SECONDS ENTRY [SOURCE | -FLAG]...
# ENTRY is tests/tools/ENTRY.cpp; each SOURCE (relative to SOURCE_DIR) is built with it, each -FLAG goes to the
# link. The seeds are tests/tools/<ENTRY without "_fuzz">_seeds when that folder exists. A fault found fails
# the run and leaves its input in WORK_DIR.
set -euo pipefail
clangxx=$1 src=$2 work=$3 seconds=$4 entry=$5
shift 5
sources=("$src/tests/tools/$entry.cpp") flags=()
for a in "$@"; do
  if [[ $a == -* ]]; then flags+=("$a"); else sources+=("$src/$a"); fi
done
mkdir -p "$work/corpus"
fuzzer="$work/$entry"
rebuild=0
[ -x "$fuzzer" ] || rebuild=1
while IFS= read -r f; do
  [ "$f" -nt "$fuzzer" ] && rebuild=1
done < <(printf '%s\n' "${sources[@]}"; find "$src/src" "$src/app" -name '*.h')
if [ "$rebuild" = 1 ]; then
  "$clangxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$src/src" -I"$src" "${sources[@]}" "${flags[@]}" -o "$fuzzer.tmp"
  mv "$fuzzer.tmp" "$fuzzer"
fi
seeds=()
[ -d "$src/tests/tools/${entry%_fuzz}_seeds" ] && seeds=("$src/tests/tools/${entry%_fuzz}_seeds")
"$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "${seeds[@]}"

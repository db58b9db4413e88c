#!/usr/bin/env bash
# Builds the list-reader fuzz entry with clang's libFuzzer and runs it for a fixed number of seconds.
# Usage: nrbf_fuzz.sh CLANGXX SOURCE_DIR WORK_DIR SECONDS
# The seeds are lists written by the reference runtime's BinaryFormatter. A fault found fails the run and
# leaves its input in WORK_DIR.
set -euo pipefail
clangxx=$1 src=$2 work=$3 seconds=$4
sources=("$src/tests/tools/nrbf_fuzz.cpp" "$src/src/host/serialization/nrbf_reader.cpp"
         "$src/src/host/serialization/nrbf_writer.cpp" "$src/src/host/text_escape.cpp")
mkdir -p "$work/corpus"
fuzzer="$work/nrbf_fuzz"
rebuild=0
[ -x "$fuzzer" ] || rebuild=1
for f in "${sources[@]}" "$src"/src/host/serialization/*.h "$src/src/host/text_escape.h" "$src/src/state/SaveFileRecords.h"; do
  [ "$f" -nt "$fuzzer" ] && rebuild=1
done
if [ "$rebuild" = 1 ]; then
  "$clangxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$src/src" "${sources[@]}" -o "$fuzzer.tmp"
  mv "$fuzzer.tmp" "$fuzzer"
fi
"$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" \
  "$work/corpus" "$src/tests/tools/nrbf_seeds"

#!/usr/bin/env bash
# Plays N seeded quick matches unattended, in parallel on the machine's cores, and prints the match's
# character (per match: restarts, passes, shots, slide tackles, balls won, keeper saves and goals of
# each side; the shoot-outs' keeper saves), then one line: matches, wins/draws/losses, goals per
# match, error lines logged, hangs, crashes.
# Usage: scripts/soak.sh N [FIRST_SEED]
# The game is built in Release unless FOOTBALL names a binary to use (the tests use their own build).
# SOAK_KEEP=DIR keeps each run's output and data folder in DIR/SEED.
# SOAK_JOBS=K plays K matches at a time (the number of cores by default).
# Exits 1 when any run logged an error, hung or crashed.
set -euo pipefail
cd "$(dirname "$0")/.."
n="${1:?usage: scripts/soak.sh N [FIRST_SEED]}"
first="${2:-1}"
[[ "$n" =~ ^[0-9]+$ && "$first" =~ ^[0-9]+$ ]] || { echo "soak: N and FIRST_SEED are whole numbers" >&2; exit 2; }
bin="${FOOTBALL:-}"
if [ -z "$bin" ]; then
  scripts/setup.sh run
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFOOTBALL_TESTS=OFF -DFOOTBALL_BENCH=OFF >/dev/null
  cmake --build build/release --target football >/dev/null
  bin=build/release/football
fi
script="$PWD/scripts/quick_match.txt"
# A match of the default length takes about 16 minutes of game time; a run past this bound hangs.
bound="${SOAK_BOUND:-3600}"
if [ -n "${SOAK_KEEP:-}" ]; then
  work="$SOAK_KEEP"
  mkdir -p "$work"
else
  work="$(mktemp -d "${TMPDIR:-/tmp}/football-soak-XXXXXX")"
  trap 'rm -rf "$work"' EXIT
fi

play() {
  local seed="$1" dir="$work/$1"
  mkdir -p "$dir"
  set +e
  "$bin" --fast --seed "$seed" --autoplay --seconds "$bound" --data-dir "$dir/data" --script "$script" \
    >"$dir/out" 2>"$dir/err" </dev/null
  echo $? >"$dir/status"
}
export -f play
export bin script bound work
seq "$first" $((first + n - 1)) | xargs -P "${SOAK_JOBS:-$(nproc)}" -I{} bash -c 'play {}'

matches=0 wins=0 draws=0 losses=0 goals=0 errors=0 hangs=0 crashes=0 failed=0
for seed in $(seq "$first" $((first + n - 1))); do
  dir="$work/$seed" out="$work/$seed/out" status="$(cat "$dir/status")"
  matches=$((matches + 1))
  # The full-time line: "state ..., minute 90, score 2-1, ...".
  score="$(grep -o 'minute [0-9]*, score [0-9]*-[0-9]*' "$out" | sed -n 's/.*score //p' | tail -1 || true)"
  if [ -n "$score" ]; then
    own="${score%-*}" other="${score#*-}"
    goals=$((goals + own + other))
    if [ "$own" -gt "$other" ]; then wins=$((wins + 1)); elif [ "$own" -eq "$other" ]; then draws=$((draws + 1)); else losses=$((losses + 1)); fi
  fi
  errors=$((errors + $(grep -c '^\[error\]' "$out" || true)))
  if [ "$status" -ge 128 ] || grep -q 'ERROR: AddressSanitizer\|runtime error:\|ERROR: LeakSanitizer' "$dir/err" "$out"; then
    crashes=$((crashes + 1))
  elif grep -q 'until: no visible text' "$dir/err" "$out" ||
       awk -v b="$bound" '/^ran [0-9.]+ s of game time/ && $2 + 0 >= b { found = 1 } END { exit !found }' "$out"; then
    hangs=$((hangs + 1))
  elif [ "$status" -ne 0 ]; then
    failed=$((failed + 1))
  fi
done
per="$(awk -v g="$goals" -v m="$matches" 'BEGIN { printf "%.2f", m ? g / m : 0 }')"

# The match's character, from the log lines of each match (up to its shoot-out) and of its shoot-out.
for seed in $(seq "$first" $((first + n - 1))); do cat "$work/$seed/out"; echo "end of run"; done |
  awk -v m="$matches" -v own="player's side" -v keepers="player's keeper / opponents' keeper" '
  function row(name, key) { printf "  %-15s %14.2f %10.2f\n", name, c[key, 1] / m, c[key, 2] / m }
  # A kick that the keeper touched and that did not go in is a save of the side that did not kick.
  function closeKick() { if (kick && touched && !goal) ++kept[3 - kick]; kick = 0 }
  /^end of run$/ { closeKick(); shootOut = 0; next }
  /^ran [0-9.]+ s of game time/ { closeKick(); c["goals", 1] += last1; c["goals", 2] += last2; last1 = last2 = 0; next }
  /^scene loaded: PenaltyScene/ { shootOut = 1; ++shootOuts; next }
  shootOut && (/\] power shoot$/ || /\] Ball velocity is = /) {
    closeKick(); kick = /power shoot/ ? 1 : 2; touched = goal = 0; next
  }
  shootOut && /\] Penalty ball touched by / { touched = 1; next }
  shootOut && /\] Penalty goal of the / { goal = 1; next }
  shootOut { next }
  { s = index($0, "the player") || index($0, "(player") ? 1 : 2 }
  /\] Corner kick for the / { ++c["corners", s] }
  /\] Throw-in for the / { ++c["throws", s] }
  /\] Goal kick for the / { ++c["goalKicks", s] }
  /\] pass \((player|opponents)/ { ++c["passes", s] }
  /\] shot \((player|opponents)/ { ++c["shots", s] }
  /\] slide tackle \((player|opponents)/ { ++c["slides", s] }
  /\] ball won \((player|opponents)/ { ++c["won", s] }
  /\] keeper save \((player|opponents)/ { ++c["saves", s] }
  /minute 90, score [0-9]+-[0-9]+/ {
    match($0, /score [0-9]+-[0-9]+/); split(substr($0, RSTART + 6, RLENGTH - 6), g, "-"); last1 = g[1]; last2 = g[2]
  }
  END {
    printf "per match (%d matches): %s / opponents\n", m, own
    row("corners", "corners"); row("throw-ins", "throws"); row("goal kicks", "goalKicks")
    row("passes", "passes"); row("shots", "shots"); row("slide tackles", "slides"); row("balls won", "won")
    row("keeper saves", "saves"); row("goals", "goals")
    printf "shoot-outs %d, saves per shoot-out (%s): %.2f / %.2f\n", shootOuts, keepers,
      shootOuts ? kept[1] / shootOuts : 0, shootOuts ? kept[2] / shootOuts : 0
  }'

line="soak: $matches matches, $wins wins / $draws draws / $losses losses, $per goals per match, $errors error lines, $hangs hangs, $crashes crashes"
[ "$failed" -gt 0 ] && line="$line, $failed other failures"
echo "$line"
[ "$errors" -eq 0 ] && [ "$hangs" -eq 0 ] && [ "$crashes" -eq 0 ] && [ "$failed" -eq 0 ]

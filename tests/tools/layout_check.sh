#!/usr/bin/env bash
# Game code stays on its side of the layout: no content header and no reach into the engine
# object outside src/host/; the coin balance stored by the ledger alone; an include between game folders
# only where the first folder's subsystem builds on the second's (the map in README.md, "Layout").
# Prints each offending line.
set -u
root="${1:?source dir}"
src="$root/src"
bad=0
if grep -rn --include='*.h' --include='*.cpp' '#include "content/' "$src"; then
  echo "game code includes content headers (content is built on game code)"; bad=1
fi
if grep -rn --include='*.h' --include='*.cpp' 'Engine::current()' "$src" | grep -v "^$src/host/"; then
  echo "game code calls Engine::current() (use the host's public surface, src/host/README.md)"; bad=1
fi
if grep -rnE --include='*.h' --include='*.cpp' 'keys::COINS\b|"COINS_KEY"' "$src" "$root/app" "$root/content" |
   grep -v "^$src/state/CoinLedger\.\(h\|cpp\):\|^$src/state/PrefKeys\.h:"; then
  echo "code outside the coin ledger names the coin balance key (change it through CoinLedger)"; bad=1
fi

# Game folder -> subsystem, and the subsystems each one builds on.
if grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$src" |
   awk -v src="$src/" '
     BEGIN {
       n = split("state 1 flow 1 shell 1 sound 1 match 2 presentation 3 competitions 4 modes 5 menus 6 services 7", m, " ")
       for (i = 1; i < n; i += 2) sub_[m[i]] = m[i + 1]
       builds[1] = " 4 5 6 7 "; builds[2] = " 1 3 4 5 6 7 "; builds[3] = " 1 2 6 7 "; builds[4] = " 1 2 3 5 6 7 "
       builds[5] = " 1 2 4 6 7 "; builds[6] = " 1 2 3 4 5 7 "; builds[7] = " 1 3 6 "
     }
     {
       path = substr($0, length(src) + 1); from = path; sub(/\/.*/, "", from)
       to = $0; sub(/^[^"]*"/, "", to); sub(/\/.*/, "", to)
       a = sub_[from]; b = sub_[to]
       if (a == "" || b == "" || a == b || index(builds[a], " " b " ")) next
       print; found = 1
     }
     END { exit !found }'; then
  echo "an include between game folders whose subsystems do not build on each other (README.md, Layout)"; bad=1
fi
exit $bad

#!/usr/bin/env bash
# Game code stays on its side of the layout: no content header and no reach into the engine
# object outside src/host/; the coin balance stored by the ledger alone. Prints each offending line.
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
exit $bad

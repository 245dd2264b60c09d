#!/usr/bin/env bash
# The folders of src/ include one way only, from the top down:
#   driver, png > lsp > import, picture, format > output > source > statements >
#   common > library > core > platform
# A file may include its own folder and any folder below it, never one above
# nor one beside it on the same level (import, picture and format know nothing of
# each other). Prints every include that breaks this and exits 1 when there
# is one.
set -euo pipefail
cd "$(dirname "$0")/.."
# One level a word; folders of one level joined by "|".
levels=(platform core library common statements source output "import|picture|format" lsp "driver|png")
rank() {
  local i
  for i in "${!levels[@]}"; do
    [[ "|${levels[$i]}|" == *"|$1|"* ]] && { echo "$i"; return; }
  done
  echo -1
}
status=0
while IFS= read -r file; do
  from=${file#src/}; from=${from%%/*}
  from_rank=$(rank "$from")
  if (( from_rank < 0 )); then
    echo "$file: the folder $from has no place in the layout"; status=1; continue
  fi
  while IFS= read -r line; do
    target=$(sed -E 's/^#include "([^"]*)".*/\1/' <<<"$line")
    to=${target%%/*}
    if [[ $to == "$target" ]]; then
      echo "$file: $target names no folder"; status=1; continue
    fi
    to_rank=$(rank "$to")
    bad=0
    (( to_rank < 0 || to_rank > from_rank )) && bad=1
    (( to_rank == from_rank )) && [[ $to != "$from" ]] && bad=1
    if (( bad )); then
      echo "$file: includes $target (${from} may include only its own folder and folders below it)"
      status=1
    fi
  done < <(grep -E '^#include "' "$file" || true)
done < <(find src -name '*.h' -o -name '*.cc' | sort)
exit $status

#!/usr/bin/env bash
# Compiles the example mission DEMO with the shipped library, the way a
# designer runs TOLK: in a work folder that holds TOLK.LIB, answering the two
# prompts. The results stay in build/example/; the mission file, the listing
# and the merged TUTORIAL.INI are compared with examples/expected/.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
tolk="${1:-$top/build/tolk}"
work="$top/build/example"
rm -rf "$work"
mkdir -p "$work/mission"
cp "$top/lib/TOLK.LIB" "$work/TOLK.LIB"
cp "$top"/examples/DEMO.DEF "$top"/examples/DEMO.MPR "$top"/examples/TUTORIAL.INI "$work/mission/"
cd "$work"
status=0
printf '%s\n%s\n' "$work/mission" DEMO | "$tolk" || status=$?
echo
echo "Mission file, listing and texts are in $work/mission"
for file in DEMO.INI DEMO.XRF TUTORIAL.INI; do
  if diff -u "$top/examples/expected/$file" "$work/mission/$file"; then
    echo "$file: as expected"
  else
    echo "$file: differs from examples/expected/$file"
    [ "$status" -ne 0 ] || status=1
  fi
done
exit "$status"

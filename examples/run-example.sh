#!/usr/bin/env bash
# Compiles an example mission with the shipped library, the way a designer
# runs TOLK: in a work folder that holds TOLK.LIB, answering the two prompts.
#   examples/run-example.sh [tolk] [DEMO|MISTAKES]
# The results stay in build/example/. DEMO (the default) compiles without
# errors; its mission file, listing and merged TUTORIAL.INI are compared
# with examples/expected/. MISTAKES holds typical mistakes; its annotated
# source is compared with examples/expected/MISTAKES.DEF.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
tolk="${1:-$top/build/tolk}"
mission="${2:-DEMO}"
work="$top/build/example"
rm -rf "$work"
mkdir -p "$work/mission"
cp "$top/lib/TOLK.LIB" "$work/TOLK.LIB"
cp "$top/examples/$mission.DEF" "$top/examples/$mission.MPR" "$top"/examples/TUTORIAL.INI "$work/mission/"
cd "$work"
status=0
printf '%s\n%s\n' "$work/mission" "$mission" | "$tolk" || status=$?
echo
echo "Mission file, listing and texts are in $work/mission"
if [ "$mission" = MISTAKES ]; then
  files="MISTAKES.DEF"
  # The mistakes make the run fail: that is expected.
  [ "$status" -eq 1 ] && status=0
else
  files="$mission.INI $mission.XRF TUTORIAL.INI"
fi
for file in $files; do
  if diff -u "$top/examples/expected/$file" "$work/mission/$file"; then
    echo "$file: as expected"
  else
    echo "$file: differs from examples/expected/$file"
    [ "$status" -ne 0 ] || status=1
  fi
done
exit "$status"

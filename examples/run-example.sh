#!/usr/bin/env bash
# Compiles the example mission DEMO with the shipped library, the way a
# designer runs TOLK: in a work folder that holds TOLK.LIB, answering the two
# prompts. The results stay in build/example/.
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
exit "$status"

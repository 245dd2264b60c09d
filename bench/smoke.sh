#!/usr/bin/env bash
# The benchmark's smoke run (a test, not a measurement): generates the
# mission of the smallest size for the shipped library, compiles it with the
# program given and the whole library (the game's checks included) and
# checks that the run reports "No errors." (warnings are allowed) and that
# every share of the library's table 2 is filled to at least 90 % of what
# the share and the game's limits allow together (bench/fill.py).
#
#   bench/smoke.sh TOLK
#
# Ends with status 77 (a skipped test) when python3 is missing.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
tolk="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
command -v python3 >/dev/null || { echo "python3 is missing"; exit 77; }
work="$(mktemp -d "${TMPDIR:-/tmp}/tolk-smoke-XXXXXX")"
trap 'rm -rf "$work"' EXIT

python3 "$top/bench/generate.py" "$top/lib/TOLK.LIB" 1 "$work/mission"
mkdir -p "$work/run/m"
cp "$work/mission/TOLK.LIB" "$work/run/"
cp "$work/mission/BENCH.DEF" "$work/mission/BENCH.MPR" "$work/mission/TUTORIAL.INI" "$work/run/m/"
status=0
(cd "$work/run" && printf 'm\nBENCH\n' | "$tolk" >"$work/transcript") || status=$?
tail -3 "$work/transcript"
if [ "$status" -ne 0 ]; then
  echo "the compile ended with status $status"
  exit 1
fi
if ! grep -q "No errors\." "$work/transcript"; then
  echo "the compile did not report \"No errors.\""
  exit 1
fi
python3 "$top/bench/fill.py" "$work/run/TOLK.LIB" "$work/run/m/BENCH.INI" 90

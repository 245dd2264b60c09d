#!/usr/bin/env bash
# The Windows program under Wine writes what the Linux program writes: the
# example missions and every end-to-end case of tests/e2e/, each compiled by
# both in a batch run (the mission on the command line) and in an
# interactive run (the answers from a pipe), each case formatted (tolk fmt),
# the example's picture (tolk map) and a new mission (tolk new). Every file that a run leaves in its folder, its standard
# output and error, and its exit status are compared byte for byte.
#   .ci/compare-windows.sh LINUX_TOLK WINDOWS_TOLK_EXE
# Prints one line per comparison and "N passed, N failed" at the end; exits
# 1 when any differs.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
linux="$(realpath "$1")"
windows="$(realpath "$2")"
export WINEDEBUG=-all
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

# The case `source` (a folder of a source, a map and maybe TUTORIAL.INI)
# with the library `lib` into `folder`/m, TOLK.LIB beside m.
lay_out() {
  local folder=$1 source=$2 lib=$3
  mkdir -p "$folder/m"
  cp "$lib" "$folder/TOLK.LIB"
  find "$source" -maxdepth 1 -type f ! -name TOLK.LIB -exec cp {} "$folder/m/" \;
}

# Runs `program` (linux or windows) in `folder` with the arguments after
# `input` and the answers `input`; keeps its streams and status beside.
run_in() {
  local program=$1 folder=$2 input=$3
  shift 3
  local status=0
  if [ "$program" = windows ]; then
    (cd "$folder" && printf '%b' "$input" | wine "$windows" "$@" >"$folder.out" 2>"$folder.err") || status=$?
  else
    (cd "$folder" && printf '%b' "$input" | "$linux" "$@" >"$folder.out" 2>"$folder.err") || status=$?
  fi
  echo "$status" >"$folder.status"
}

# Runs both programs on fresh copies of the case and compares.
compare() {
  local what=$1 source=$2 lib=$3 input=$4
  shift 4
  local place="$work/$(echo "$what" | tr ' /' '__')"
  lay_out "$place/linux" "$source" "$lib"
  lay_out "$place/windows" "$source" "$lib"
  run_in linux "$place/linux" "$input" "$@"
  run_in windows "$place/windows" "$input" "$@"
  local differs=""
  diff -r "$place/linux" "$place/windows" >"$place/diff" 2>&1 || differs="the files"
  for stream in out err status; do
    cmp -s "$place/linux.$stream" "$place/windows.$stream" || differs="$differs ${stream}"
  done
  if [ -z "$differs" ]; then
    passed=$((passed + 1))
    echo "same: $what (exit status $(cat "$place/linux.status"))"
  else
    failed=$((failed + 1))
    echo "DIFFERENT: $what: $differs"
    head -20 "$place/diff"
    for stream in out err; do
      diff "$place/linux.$stream" "$place/windows.$stream" | head -10
    done
  fi
}

shipped="$top/lib/TOLK.LIB"
for mission in DEMO MISTAKES; do
  example="$work/example-$mission"
  mkdir -p "$example"
  cp "$top/examples/$mission.DEF" "$top/examples/$mission.MPR" "$top/examples/TUTORIAL.INI" "$example/"
  compare "example $mission, batch" "$example" "$shipped" "" "m/$mission"
  compare "example $mission, interactive" "$example" "$shipped" "m\n$mission\n"
done
# The example with CR LF line ends: the outputs follow the source's.
crlf="$work/example-DEMO-crlf"
mkdir -p "$crlf"
for file in DEMO.DEF DEMO.MPR TUTORIAL.INI; do sed 's/$/\r/' "$top/examples/$file" >"$crlf/$file"; done
compare "example DEMO with CR LF, batch" "$crlf" "$shipped" "" "m/DEMO"
compare "example DEMO with CR LF, interactive" "$crlf" "$shipped" "m\nDEMO\n"
compare "example DEMO, picture" "$top/examples/expected" "$shipped" "" map m/DEMO.INI

for case in "$top"/tests/e2e/*/; do
  case=${case%/}
  name=$(basename "$case")
  def=$(ls "$case"/*.DEF 2>/dev/null | head -1)
  [ -n "$def" ] || continue
  mission=$(basename "$def" .DEF)
  lib="$top/tests/e2e/TOLK.LIB"
  [ -f "$case/TOLK.LIB" ] && lib="$case/TOLK.LIB"
  compare "case $name, batch" "$case" "$lib" "" "m/$mission"
  compare "case $name, interactive" "$case" "$lib" "m\n$mission\n"
  compare "case $name, tolk fmt" "$case" "$lib" "" fmt --ruler "m/$mission"
done
empty="$work/empty"
mkdir -p "$empty"
compare "tolk new" "$empty" "$shipped" "" new -o m FIRST

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

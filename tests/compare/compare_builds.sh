#!/usr/bin/env bash
# Compares two builds of tolk byte for byte over the same missions: a change
# that must not change output is run through here, the build before it
# against the build after it.
#
#   tests/compare/compare_builds.sh BEFORE AFTER [COUNT]
#
# COMPARE_IGNORE=stderr,stdout,*.DEF leaves those out of the comparison
# (compare_builds.py --ignore).
#
# BEFORE and AFTER are tolk programs. The missions: the examples, the
# end-to-end cases (at the screen and from the command line), the benchmark
# missions of scale 1 and 2 (bench/generate.py), COUNT generated missions
# (default 2000) of the game checks' generator (tests/game; compiled with
# the shipped library, every tenth with --check, every fifth also with the
# library cut before table 17), COUNT mission files of the import's
# generator (tests/import; tolk import, and the imported mission compiled),
# and the inputs of the compile fuzz target (tests/data/fuzz/compile and the
# seeds of fuzz/seeds.sh). Every file each run leaves, its standard output,
# standard error and exit status are compared (tests/compare/compare_builds.py).
#
# The generators are built from this tree (target tolk_write_missions in
# build/); the cases are laid out in a temporary folder, removed at the end.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
before="$(realpath "$1")"
after="$(realpath "$2")"
count="${3:-2000}"
build="${BUILD:-$top/build}"
cmake --build "$build" --target tolk_write_missions -j6 >/dev/null

work="$(mktemp -d "${TMPDIR:-/tmp}/tolk-cases-XXXXXX")"
trap 'rm -rf "$work"' EXIT
cases="$work/cases"
lib="$work/TOLK.LIB"
plain="$work/PLAIN.LIB"
cp "$top/lib/TOLK.LIB" "$lib"
# The library cut after its sixteenth "***": no game checks.
awk '{ print } /^\*\*\*/ { if (++n == 16) exit }' "$lib" > "$plain"

# A case folder: $1 its name, $2 its library (copied in as TOLK.LIB), then
# the way to run it; the mission files follow into m/.
new_case() {
  local dir="$cases/$1"
  mkdir -p "$dir/m"
  cp "$2" "$dir/TOLK.LIB"
  echo "$3" > "$dir/case"
  echo "$dir"
}

# The examples.
for mission in DEMO MISTAKES; do
  for how in screen "batch --lib TOLK.LIB m/$mission" "batch --check --lib TOLK.LIB m/$mission"; do
    n=$((${n:-0} + 1))
    d=$(new_case "examples/$mission.$n" "$top/lib/TOLK.LIB" "$how")
    cp "$top/examples/$mission.DEF" "$top/examples/$mission.MPR" "$top/examples/TUTORIAL.INI" "$d/m/"
    printf 'm\n%s\n' "$mission" > "$d/answers"
  done
done

# The end-to-end cases.
for c in "$top"/tests/e2e/*/; do
  name=$(basename "$c")
  def=$(ls "$c"*.DEF 2>/dev/null | head -1) || true
  [ -n "$def" ] || continue
  mission=$(basename "$def" .DEF)
  caselib="$top/tests/e2e/TOLK.LIB"
  [ -f "$c/TOLK.LIB" ] && caselib="$c/TOLK.LIB"
  for how in screen "batch --lib TOLK.LIB m/$mission" "batch --check --lib TOLK.LIB m/$mission"; do
    n=$((n + 1))
    d=$(new_case "e2e/$name.$n" "$caselib" "$how")
    cp "$c"/*.DEF "$c"/*.MPR "$d/m/"
    printf 'm\n%s\n' "$mission" > "$d/answers"
  done
done

# The benchmark missions.
for scale in 1 2; do
  python3 "$top/bench/generate.py" "$top/lib/TOLK.LIB" "$scale" "$work/bench$scale"
  d=$(new_case "bench/scale$scale" "$work/bench$scale/TOLK.LIB" "batch --lib TOLK.LIB m/BENCH")
  cp "$work/bench$scale"/BENCH.* "$work/bench$scale/TUTORIAL.INI" "$d/m/"
done

# Generated missions.
"$build/tolk_write_missions" "$lib" "$work/generated" "$count"
for g in "$work"/generated/game/*; do
  seed=$(basename "$g")
  how="batch --lib TOLK.LIB m/SCEN"
  [ $((10#$seed % 10)) -eq 0 ] && how="batch --check --lib TOLK.LIB m/SCEN"
  d=$(new_case "game/$seed" "$lib" "$how")
  cp "$g"/* "$d/m/"
  if [ $((10#$seed % 5)) -eq 0 ]; then
    d=$(new_case "game-plain/$seed" "$plain" "batch --lib TOLK.LIB m/SCEN")
    cp "$g"/* "$d/m/"
  fi
done
for g in "$work"/generated/import/*; do
  seed=$(basename "$g")
  d=$(new_case "import/$seed" "$lib" "batch import --lib TOLK.LIB -o out m/SCEN.INI")
  cp "$g"/* "$d/m/"
  mkdir -p "$d/out"
  # The imported mission compiled: a run of both builds' import first.
  d2=$(new_case "import-compiled/$seed" "$lib" "batch --lib TOLK.LIB out/SCEN")
  mkdir -p "$d2/out"
  (cd "$d" && "$before" import --lib TOLK.LIB -o "$d2/out" m/SCEN.INI >/dev/null 2>&1) || true
  cp "$g/TUTORIAL.INI" "$d2/out/" 2>/dev/null || true
done

# The fuzz target's inputs: library, source, map, TUTORIAL.INI, LAST.DAT
# and the answers, cut by lines "--8<--".
bash "$top/fuzz/seeds.sh" "$work/seeds" >/dev/null
for f in "$top"/tests/data/fuzz/compile/* "$work"/seeds/compile/*; do
  n=$((n + 1))
  d=$(new_case "fuzz/$(basename "$f").$n" "$lib" screen)
  python3 - "$f" "$d" <<'EOF'
import os, sys
data = open(sys.argv[1], "rb").read()
sep = b"--8<--\n"
parts, start, at = [], 0, data.find(sep)
while at != -1:
    if at >= start and (at == 0 or data[at - 1:at] == b"\n"):
        parts.append(data[start:at])
        start = at + len(sep)
    at = data.find(sep, at + 1)
parts.append(data[start:])
d = sys.argv[2]
def put(name, text):
    with open(os.path.join(d, name), "wb") as f:
        f.write(text)
if parts[0]:
    put("TOLK.LIB", parts[0])
put("m/SCEN.DEF", parts[1] if len(parts) > 1 else b"")
put("m/SCEN.MPR", parts[2] if len(parts) > 2 else b"")
if len(parts) > 3:
    put("m/TUTORIAL.INI", parts[3])
if len(parts) > 4:
    put("LAST.DAT", parts[4])
put("answers", parts[5] if len(parts) > 5 else b"")
EOF
done

python3 "$top/tests/compare/compare_builds.py" "$before" "$after" "$cases" \
  ${COMPARE_IGNORE:+--ignore "$COMPARE_IGNORE"}

#!/usr/bin/env bash
# The benchmark: builds the Release program, the stopwatch and the floor,
# generates the largest mission that the shipped library admits and the
# same scaled by 2, 4 and 8 (bench/generate.py), and prints for each size
# the compile against the floor of its job, its instructions, system calls
# and peak memory (bench/measure.py).
#
#   bench/run.sh                   20 runs of each size
#   RUNS=5 SCALES="1 2" bench/run.sh
#   TOLK=/path/to/tolk bench/run.sh  measures another build of the program
#   COMPARE=/path/to/tolk bench/run.sh  first checks that the program writes
#                                  the same outputs as that other build
#
# Everything it makes stays in build-bench/ (the Release build, the
# missions); the runs work in a temporary folder.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
runs="${RUNS:-20}"
scales="${SCALES:-1 2 4 8}"
out="$top/build-bench"

cmake -S "$top" -B "$out/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$out/release" --target tolk tolk_bench_run tolk_bench_floor -j"$(nproc 2>/dev/null || echo 2)" >/dev/null
tolk="${TOLK:-$out/release/tolk}"

missions=()
for scale in $scales; do
  python3 "$top/bench/generate.py" "$top/lib/TOLK.LIB" "$scale" "$out/missions/scale$scale"
  missions+=("$out/missions/scale$scale")
done

echo "program: $tolk"
echo "machine: $(nproc 2>/dev/null || echo '?') processors, $(uname -sr)"
compare=()
[ -z "${COMPARE:-}" ] || compare=(--compare "$COMPARE")
python3 "$top/bench/measure.py" "$out/release/tolk_bench_run" "$out/release/tolk_bench_floor" \
  "$tolk" "$runs" \
  "${missions[@]}" ${compare[@]+"${compare[@]}"}

#!/usr/bin/env bash
# The language server's latency on the benchmark's largest mission (see
# bench/lsp_latency.py): builds the Release program, generates the mission
# at scale 1 into build-bench/missions/scale1 and measures.
#
#   bench/lsp_latency.sh           50 changes
#   RUNS=200 bench/lsp_latency.sh
#   TOLK=/path/to/tolk bench/lsp_latency.sh  measures another build
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
out="$top/build-bench"
cmake -S "$top" -B "$out/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$out/release" --target tolk -j"$(nproc 2>/dev/null || echo 2)" >/dev/null
tolk="${TOLK:-$out/release/tolk}"
python3 "$top/bench/generate.py" "$top/lib/TOLK.LIB" 1 "$out/missions/scale1"
echo "program: $tolk"
echo "machine: $(nproc 2>/dev/null || echo '?') processors, $(uname -sr)"
python3 "$top/bench/lsp_latency.py" "$tolk" "$out/missions/scale1" "${RUNS:-50}"

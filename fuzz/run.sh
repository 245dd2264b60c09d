#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them.
#
#   fuzz/run.sh [SECONDS] [TARGET...]
#
# runs each TARGET (default: all of compile import import_compile map
# splitter numbers cut object_line format lsp) for SECONDS (default 60), the
# targets of whole commands (compile, import, import_compile, map) on
# $FUZZ_JOBS workers
# (default 1). The build, the seeds, the growing corpus and the findings live
# in build-fuzz/ (or $FUZZ_BUILD). Exit status 1 when any target found an
# input that fails: it is kept in build-fuzz/findings/<target>/; copy it to
# tests/data/fuzz/<target>/ (the regular tests replay every file there) and
# mend the fault.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(compile import import_compile map splitter numbers cut object_line format lsp)
build="${FUZZ_BUILD:-$top/build-fuzz}"
jobs="${FUZZ_JOBS:-1}"

command -v clang++ >/dev/null || { echo "fuzz/run.sh: clang++ is needed" >&2; exit 2; }
cmake -S "$top" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOLK_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" \
  --target $(printf 'fuzz_%s ' "${targets[@]}") >/dev/null

rm -rf "$build/seeds"
"$top/fuzz/seeds.sh" "$build/seeds"
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  # Inputs that failed once are seeds for ever, and so is the corpus kept
  # in fuzz/corpus/<target>/ (the minimized corpus of a long run).
  extra=()
  [ -d "$top/tests/data/fuzz/$target" ] && extra+=("$top/tests/data/fuzz/$target")
  [ -d "$top/fuzz/corpus/$target" ] && extra+=("$top/fuzz/corpus/$target")
  options=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048
           -dict="$build/seeds/tolk.dict" -artifact_prefix="$findings/"
           -print_final_stats=1)
  if [[ "$target" =~ ^(compile|import|import_compile|map)$ ]]; then
    options+=(-max_len=65536)
    [ "$jobs" -gt 1 ] && options+=(-fork="$jobs" -ignore_crashes=1)
  else
    options+=(-max_len=4096)
  fi
  echo "fuzz/run.sh: $target for ${seconds}s"
  log="$build/$target.log"
  # Findings of earlier runs stay where they are; only new ones count.
  known=$(ls -A "$findings" | sort)
  if ! "$build/fuzz_$target" "${options[@]}" "$corpus" "$build/seeds/$target" \
        ${extra[@]+"${extra[@]}"} >"$log" 2>&1; then
    status=1
  fi
  grep -a -E '^(stat::|#[0-9]+ +DONE|Done [0-9]+ runs|.*ERROR:|check failed)' "$log" | tail -6 || true
  found=$(comm -13 <(echo "$known") <(ls -A "$findings" | sort) | grep -v '^$' || true)
  if [ -n "$found" ]; then
    echo "fuzz/run.sh: $target found failing inputs in $findings (log: $log):"
    echo "$found" | sed 's/^/  /'
    status=1
  fi
done
exit "$status"

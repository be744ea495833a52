#!/usr/bin/env bash
# Instructions per frame of bench/render cases on the software rasteriser, every thread counted
# (callgrind runs the rasteriser's threads one at a time, so their work adds up exactly). Each case
# runs twice, once with four more untimed frames (LEGION_RENDER_BENCH_EXTRA_FRAMES): the
# difference is four frames' work, start-up and shader compilation left out. Mesa's shader cache
# is off, so that a shader compiled by one run and not the other cannot skew it. Instruction
# counts do not depend on the machine's load, so the figures repeat where frame times on a shared
# machine do not. Takes a few minutes per case (the two runs of a case go side by side).
#
#   bench/render/callgrind_frame.sh [build-dir] [filter ...]
#       default build/release (built with -DLEGION_BENCH=ON) and the cases
#       'BM_RunFrame/soldiers:300/every_level:1' and 'BM_PortraitsFrame'
set -euo pipefail
build=${1:-build/release}
shift || true
bench=$build/bench/render/legion_render_bench
[ -x "$bench" ] || { echo "no $bench: configure with -DLEGION_BENCH=ON and build" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is missing: scripts/setup-deps" >&2; exit 2; }
[ $# -gt 0 ] || set -- 'BM_RunFrame/soldiers:300/every_level:1' 'BM_PortraitsFrame'
extra=4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count() {  # filter, extra frames, log file -> total instructions
  MESA_SHADER_CACHE_DISABLE=true LP_NUM_THREADS=${LP_NUM_THREADS:-2} \
    LEGION_RENDER_BENCH_EXTRA_FRAMES=$2 valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    "$bench" --benchmark_filter="$1" --benchmark_min_time=0.01 >"$3" 2>&1 || { cat "$3" >&2; exit 1; }
  local total
  total=$(awk '/Collected :/ {print $4}' "$3")
  case $total in
    '' | *[!0-9]*) echo "callgrind counted nothing for $1 (see $3)" >&2; trap - EXIT; exit 1 ;;
  esac
  echo "$total"
}
for filter in "$@"; do
  count "$filter" 0 "$work/a.log" >"$work/a" &
  first=$!
  count "$filter" "$extra" "$work/b.log" >"$work/b" &
  second=$!
  wait "$first" && wait "$second" || { trap - EXIT; echo "see $work" >&2; exit 1; }
  a=$(cat "$work/a") b=$(cat "$work/b")
  printf '%-45s %8.1f M instructions per frame\n' "$filter" "$(echo "($b - $a) / $extra / 1000000" | bc -l)"
done

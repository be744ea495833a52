#!/usr/bin/env bash
# Instructions per run frame (bench/run BM_RunFrame) at 100, 200, 400 and 800 soldiers, counted
# by callgrind over the timed frames only, and what each soldier adds: the difference between
# two crowd sizes divided by the soldiers between them. Instruction counts do not depend on the
# machine's load, so the figures repeat. Takes a few minutes (valgrind runs the warm-up too).
#
#   bench/run/callgrind_run_frame.sh [build-dir]      (default build/release, built with
#                                                      -DLEGION_BENCH=ON)
set -euo pipefail
build=${1:-build/release}
bench=$build/bench/run/legion_run_bench
frames=900  # kFrames in run_frame_bench.cpp
[ -x "$bench" ] || { echo "no $bench: configure with -DLEGION_BENCH=ON and build" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is missing: scripts/setup-deps" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
declare -A per_frame
for n in 100 200 400 800; do
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/$n.out" \
    "$bench" --benchmark_filter="^BM_RunFrame/$n/" >"$work/$n.log" 2>&1 ||
    { cat "$work/$n.log" >&2; exit 1; }
  total=$(callgrind_annotate "$work/$n.out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
  case $total in
    '' | *[!0-9]*) echo "callgrind counted nothing for BM_RunFrame/$n (see $work/$n.log)" >&2; trap - EXIT; exit 1 ;;
  esac
  per_frame[$n]=$((total / frames))
  printf 'BM_RunFrame/%-4s %12d instructions per frame\n' "$n" "${per_frame[$n]}"
done
previous=""
for n in 100 200 400 800; do
  if [ -n "$previous" ]; then
    printf '%4s -> %-4s soldiers: %6d instructions per soldier per frame\n' "$previous" "$n" \
      $(((per_frame[$n] - per_frame[$previous]) / (n - previous)))
  fi
  previous=$n
done

#!/usr/bin/env bash
# Frames per second of the driving levels at 1280x720, both presets: with every core, then as a
# two-core machine (llvmpipe on two threads, the process pinned to two cores).
set -euo pipefail
build_dir=${1:-build}
bench="$build_dir/bench/render_fps_display_bench"
export ALSOFT_DRIVERS=null
run() { xvfb-run -a -s '-screen 0 1280x720x24' "$@" --benchmark_counters_tabular=true; }
echo "== all $(nproc) cores"
run "$bench"
echo "== two cores, LP_NUM_THREADS=2"
LP_NUM_THREADS=2 run taskset -c 0,1 "$bench"

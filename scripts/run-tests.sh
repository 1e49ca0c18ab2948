#!/usr/bin/env bash
# Runs every test: the headless ones directly, the ones that need a display under Xvfb.
set -euo pipefail
build_dir=${1:-build}
jobs=$(nproc)
cd "$build_dir"
export REDLINE_DATA_DIR_ROOT
REDLINE_DATA_DIR_ROOT=$(mktemp -d)
trap 'rm -rf "$REDLINE_DATA_DIR_ROOT"' EXIT
export ALSOFT_DRIVERS=null
ctest --output-on-failure -j "$jobs" -LE display
if ctest -N -L display | grep -q "Total Tests: [1-9]"; then
  # In a sanitized build, Mesa's GL drivers and the desktop bus, which the display tests load,
  # leave allocations that LeakSanitizer reports when the program ends (from modules already
  # unloaded, so they cannot be suppressed by name). Leaks of our own code are checked by the
  # headless run above; every other sanitizer check stays on here.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    xvfb-run -a -s '-screen 0 1280x720x24' ctest --output-on-failure -j 1 -L display
fi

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
  xvfb-run -a -s '-screen 0 1280x720x24' ctest --output-on-failure -j 1 -L display
fi

#!/usr/bin/env bash
# Builds Velmora3D in release mode and runs every benchmark in bench/.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
# The OpenGL benchmark draws with Mesa's software renderer on a virtual display.
export LIBGL_ALWAYS_SOFTWARE=1
for b in "$BUILD_DIR"/bench/bench_*; do
  [ -x "$b" ] || continue
  # bench_film's window needs room for a 3D view of 1280 x 800 beside the editor column.
  xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done

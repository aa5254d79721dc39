#!/usr/bin/env bash
# Builds Velmora3D with its tests and runs every test. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/build.sh -DVELMORA_WERROR=ON
BUILD_DIR=${BUILD_DIR:-build}
# The GUI and OpenGL tests draw real frames: a virtual X display with Mesa's
# software renderer. -noreset keeps the X server as it is when its last client
# leaves: otherwise it resets then, and a test process connecting during the
# reset cannot open the display, so Qt aborts it before any test runs (about
# one GUI test process in 250 with two running side by side). No test is
# retried: a test process that dies is a fault to find.
export LIBGL_ALWAYS_SOFTWARE=1
xvfb-run -a -s "-noreset -screen 0 1600x1000x24" \
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j2

#!/usr/bin/env bash
# Measures the processor time of the idle program: a project open, paused,
# the camera at rest, for 10 seconds, under a virtual display. Prints the
# share of one core. Usage: scripts/measure-idle.sh [EXAMPLE_NAME]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" --target velmora3d velmora3d-cli >/dev/null

EXAMPLE=${1:-EXAMPLE_DOPPELSPALT_MIT_SCHIRM}
PROJECT=$(mktemp --suffix=.velmora3d)
trap 'rm -f "$PROJECT"; kill "$APP" 2>/dev/null || true' EXIT
"$BUILD_DIR/src/cli/velmora3d-cli" export-example "$EXAMPLE" "$PROJECT"

export LIBGL_ALWAYS_SOFTWARE=1
xvfb-run -a -s "-screen 0 1600x1000x24" "$BUILD_DIR/src/app/velmora3d" "$PROJECT" &
sleep 6  # start-up, the camera's flight to the stored view and the fade end
APP=$(pgrep -n -f "$BUILD_DIR/src/app/velmora3d")

cpu_ticks() { awk '{print $14 + $15}' "/proc/$APP/stat"; }
before=$(cpu_ticks)
sleep 10
after=$(cpu_ticks)
hz=$(getconf CLK_TCK)
echo "idle for 10 s: $((after - before)) ticks of $hz per second" \
  "= $(awk -v d=$((after - before)) -v hz="$hz" 'BEGIN { printf "%.2f", d / hz / 10 * 100 }') % of one core"

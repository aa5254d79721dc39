#!/usr/bin/env bash
# Times the start-up to the first frame with hyperfine: the whole process of
# velmora3d --exit-after-first-frame, which ends after the window's first
# buffer swap that holds a frame of the 3D view, beside the bare Qt OpenGL
# window bench/BareGLWindow.cpp in the same run. Each starts on a virtual
# display of 1280 x 800 with openbox, which maximises the window as a desktop
# does, and Mesa's software OpenGL. Three cases of velmora3d: no project (the
# new project of 100 cells with the first-start card), the example
# "Doppelspalt" (100 cells) and the same example on 500 cells, each given on
# the command line.
# Usage: scripts/measure-startup.sh [RUNS] (default 30; 5 warm-up runs each)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" --target velmora3d velmora3d-cli bare_gl_window >/dev/null
RUNS=${1:-30}

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

CLI="$BUILD_DIR/src/cli/velmora3d-cli"
"$CLI" export-example EXAMPLE_DOPPELSPALT "$work/100.velmora3d"
"$CLI" simulate "$work/100.velmora3d" --steps 0 --grid 500 --save "$work/500.velmora3d"

# A display of our own (Xvfb writes its number once it listens) and its
# window manager, ready when it has announced itself on the root window.
Xvfb -displayfd 3 -screen 0 1280x800x24 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
openbox 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

# An empty settings store of this measurement's own (theme, language, mode).
export LIBGL_ALWAYS_SOFTWARE=1 XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
APP="$BUILD_DIR/src/app/velmora3d --exit-after-first-frame"
hyperfine --shell=none --warmup 5 --runs "$RUNS" \
  --command-name "bare Qt OpenGL window" "$BUILD_DIR/bench/bare_gl_window" \
  --command-name "velmora3d, no project (100 cells)" "$APP" \
  --command-name "velmora3d, Doppelspalt (100 cells)" "$APP $work/100.velmora3d" \
  --command-name "velmora3d, Doppelspalt (500 cells)" "$APP $work/500.velmora3d"

#!/usr/bin/env bash
# Builds the core with another compiler and checks that it computes exactly
# what the native build computes: every example loaded, saved and read back
# (the files' bytes), and run for 300 steps in both modes (the fields' bits).
#
#   scripts/portable-core.sh wasm    [NATIVE_TOOL]  em++ (WebAssembly), run under node
#   scripts/portable-core.sh windows [NATIVE_TOOL]  mingw-w64, run under wine
#
# NATIVE_TOOL is the native build's velmora3d-portable (default:
# build/src/portable/velmora3d-portable). The test command runs the wasm
# check (a CTest test); the windows check needs wine and is run by hand.
# Each installs what it lacks. Builds go to build/portable-<target>.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?usage: scripts/portable-core.sh wasm|windows [NATIVE_TOOL]}
native=${2:-build/src/portable/velmora3d-portable}
steps=300
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# A folder name beyond ASCII: paths are UTF-8 on every system.
mkdir -p "$out/native/Übung" "$out/other/Übung"

case "$target" in
  wasm)
    ./scripts/setup.sh emscripten
    build=${BUILD_DIR:-build}/portable-wasm
    # Debian's em++ finds its JavaScript helpers (acorn) only on the system's
    # node path, which a node from elsewhere does not search.
    export NODE_PATH=/usr/share/nodejs
    emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > "$out/configure.log" ||
      { cat "$out/configure.log"; exit 1; }
    cmake --build "$build" --target velmora3d-portable
    run() { node "$build/src/portable/velmora3d-portable.js" "$@"; }
    folder="$out/other/Übung"
    ;;
  windows)
    ./scripts/setup.sh g++-mingw-w64-x86-64-posix wine wine64
    build=${BUILD_DIR:-build}/portable-windows
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/MingwToolchain.cmake" > "$out/configure.log" ||
      { cat "$out/configure.log"; exit 1; }
    cmake --build "$build" --target velmora3d-portable
    export WINEDEBUG=-all WINEPREFIX=${WINEPREFIX:-$HOME/.wine-velmora}
    run() { wine "$build/src/portable/velmora3d-portable.exe" "$@" | tr -d '\r'; }
    folder="Z:$(echo "$out/other/Übung" | tr / '\\')"
    ;;
  *)
    echo "portable-core: unknown target $target (wasm or windows)" >&2
    exit 2
    ;;
esac

"$native" "$steps" "$out/native/Übung" > "$out/native.txt"
# Twice into one folder: the second run replaces every file the first wrote.
run 1 "$folder" > /dev/null
run "$steps" "$folder" > "$out/other.txt"

status=0
if ! diff -u "$out/native.txt" "$out/other.txt"; then
  echo "portable-core: the $target build computes other fields than the native one" >&2
  status=1
fi
if ! diff -r "$out/native/Übung" "$out/other/Übung"; then
  echo "portable-core: the $target build saves other bytes than the native one" >&2
  status=1
fi
count=$(wc -l < "$out/native.txt")
[ "$status" -eq 0 ] && echo "portable-core: $target computes what the native build does ($count runs of $steps steps, $(ls "$out/native/Übung" | wc -l) saved examples)"
exit "$status"

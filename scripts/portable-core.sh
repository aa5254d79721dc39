#!/usr/bin/env bash
# Builds the core with another compiler and checks that it computes exactly
# what the native build computes: every example loaded, saved and read back
# (the files' bytes), and run for 300 steps in both modes (the fields' bits).
#
#   scripts/portable-core.sh wasm    [NATIVE_TOOL [NATIVE_CLI]]  em++ (WebAssembly), under node
#   scripts/portable-core.sh windows [NATIVE_TOOL [NATIVE_CLI]]  mingw-w64, under wine
#
# NATIVE_TOOL is the native build's velmora3d-portable (default:
# build/src/portable/velmora3d-portable), NATIVE_CLI its velmora3d-cli
# (default: build/src/cli/velmora3d-cli): the other build's command-line tool
# must list, describe and simulate as it does, and draw the same pixels. The test command runs the wasm
# check (a CTest test); the windows check needs wine and is run by hand.
# Each installs what it lacks. Builds go to build/portable-<target>.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?usage: scripts/portable-core.sh wasm|windows [NATIVE_TOOL]}
native=${2:-build/src/portable/velmora3d-portable}
native_cli=${3:-build/src/cli/velmora3d-cli}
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
    cmake --build "$build" --target velmora3d-portable velmora3d-cli
    run() { node "$build/src/portable/velmora3d-portable.js" "$@"; }
    run_cli() { node "$build/src/cli/velmora3d-cli.js" "$@"; }
    folder="$out/other/Übung"
    ;;
  windows)
    ./scripts/setup.sh g++-mingw-w64-x86-64-posix wine wine64
    build=${BUILD_DIR:-build}/portable-windows
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/MingwToolchain.cmake" > "$out/configure.log" ||
      { cat "$out/configure.log"; exit 1; }
    # The build runs its generators under wine too.
    export WINEDEBUG=-all WINEPREFIX=${WINEPREFIX:-$HOME/.wine-velmora}
    cmake --build "$build" --target velmora3d-portable velmora3d-cli
    run() { wine "$build/src/portable/velmora3d-portable.exe" "$@" | tr -d '\r'; }
    run_cli() { wine "$build/src/cli/velmora3d-cli.exe" "$@" | tr -d '\r'; }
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
if ! diff -r -x 'cli-*' "$out/native/Übung" "$out/other/Übung"; then
  echo "portable-core: the $target build saves other bytes than the native one" >&2
  status=1
fi
# The command-line tool: its listings and descriptions in both languages,
# a simulation's tables, and the pixels of its top view (the other build may
# store them uncompressed: ZlibStream.h).
pixels() {
  python3 - "$1" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
at, idat, size = 8, b"", None
while at < len(data):
    length, kind = struct.unpack(">I4s", data[at:at + 8])
    if kind == b"IHDR": size = struct.unpack(">II", data[at + 8:at + 16])
    if kind == b"IDAT": idat += data[at + 8:at + 8 + length]
    at += 12 + length
print(size, zlib.decompress(idat).hex())
PY
}
cli_case() {  # NAME ARGS...: both tools' output and files must agree
  local name=$1
  shift
  "$native_cli" "$@" > "$out/native/$name.txt"
  run_cli "$@" > "$out/other/$name.txt"
}
for lang in de en; do
  cli_case "examples-$lang" --lang "$lang" examples
  cli_case "info-$lang" --lang "$lang" info --example EXAMPLE_DOPPELSPALT
done
"$native_cli" simulate --example EXAMPLE_DOPPELSPALT --steps 150 --probe 50,60 \
  --height-csv "$out/native/Übung/cli-h.csv" --intensity-csv "$out/native/Übung/cli-i.csv" \
  --topview-png "$out/native.png" > "$out/native/simulate.txt"
run_cli simulate --example EXAMPLE_DOPPELSPALT --steps 150 --probe 50,60 \
  --height-csv "$folder/cli-h.csv" --intensity-csv "$folder/cli-i.csv" \
  --topview-png "$folder/cli.png" > "$out/other/simulate.txt"
pixels "$out/native.png" > "$out/native/pixels.txt"
pixels "$out/other/Übung/cli.png" > "$out/other/pixels.txt"
rm "$out/other/Übung/cli.png"
for name in examples-de examples-en info-de info-en simulate pixels; do
  if ! cmp -s "$out/native/$name.txt" "$out/other/$name.txt"; then
    echo "portable-core: the $target build's velmora3d-cli differs in $name" >&2
    diff "$out/native/$name.txt" "$out/other/$name.txt" | head -5 >&2
    status=1
  fi
done
for table in cli-h.csv cli-i.csv; do
  cmp "$out/native/Übung/$table" "$out/other/Übung/$table" || status=1
done

count=$(wc -l < "$out/native.txt")
[ "$status" -eq 0 ] && echo "portable-core: $target computes what the native build does ($count runs of $steps steps, $(ls "$out/native/Übung" | wc -l) saved examples, and velmora3d-cli)"
exit "$status"

#!/usr/bin/env bash
# Installs what is missing and builds Velmora3D in $BUILD_DIR (default build/).
# Extra arguments go to the CMake configuration, e.g. -DVELMORA_WERROR=ON.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$BUILD_DIR"

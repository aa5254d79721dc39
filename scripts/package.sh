#!/usr/bin/env bash
# Builds Velmora3D in release mode (without tests and benchmarks) in
# build-package/ and writes the Debian package velmora3d_<version>_<arch>.deb
# there. Installs what is missing first. Install the package with
#   sudo apt-get install ./build-package/velmora3d_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
BUILD_DIR=build-package
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX=/usr -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF
cmake --build "$BUILD_DIR"
rm -f "$BUILD_DIR"/velmora3d_*.deb
(cd "$BUILD_DIR" && cpack -G DEB)
ls "$BUILD_DIR"/velmora3d_*.deb

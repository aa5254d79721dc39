#!/usr/bin/env bash
# Builds Velmora3D and starts it. Installs what is missing first.
# Arguments are passed on to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}

# The simulator's window; a first argument is a project file to open.
exec "$BUILD_DIR/src/app/velmora3d" "$@"

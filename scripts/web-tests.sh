#!/usr/bin/env bash
# The browser edition's tests (a CTest test of the test command): builds the
# module and the page, runs the page's unit tests (Vitest), then the
# end-to-end tests: the module under node against the native build's tools,
# and the page in Debian's chromium headless through playwright-core.
#   scripts/web-tests.sh [NATIVE_PORTABLE NATIVE_CLI]
# Installs what is missing (chromium through scripts/setup.sh, the npm
# packages from web/package-lock.json). The module's build goes to
# $BUILD_DIR/web-wasm.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
export NATIVE_PORTABLE=$(realpath "${1:-build/src/portable/velmora3d-portable}")
export NATIVE_CLI=$(realpath "${2:-build/src/cli/velmora3d-cli}")
export VELMORA_WEB_BUILD=$(realpath -m "${BUILD_DIR:-build}/web-wasm")
cd web
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules ]; then
  npm ci --no-audit --no-fund
  touch node_modules
fi
npm run build
npm test
npm run e2e

#!/usr/bin/env bash
# Builds the browser edition (the core's WebAssembly module by em++ and the
# page by Vite, into web/dist) and serves it on the loopback address; the
# address is printed. Ctrl+C stops the server.
#   scripts/web.sh [PORT]   (default 8036; 0 takes a free port)
# The folder web/dist is all a web server needs: README "The browser edition".
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cd web
# The packages exactly as the lock file has them, once.
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules ]; then
  npm ci --no-audit --no-fund
  touch node_modules
fi
npm run build
exec node scripts/serve.mjs dist "${1:-8036}"

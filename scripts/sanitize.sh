#!/usr/bin/env bash
# Builds Velmora3D with AddressSanitizer and UndefinedBehaviorSanitizer in
# $BUILD_DIR (default build-sanitize/) and runs every test under them, as
# scripts/test.sh does: Xvfb, Mesa's software OpenGL, CTest. Any report of
# either sanitizer fails its test, leaks included. Installs what is missing
# first; uses ccache when it is installed. Extra arguments go to the CMake
# configuration. Not part of the test command.
set -euo pipefail
cd "$(dirname "$0")/.."

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
BUILD_DIR=${BUILD_DIR:-build-sanitize}
export BUILD_DIR
# The tests only; later -D options override build.sh's build type.
./scripts/build.sh -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON -DVELMORA_WERROR=ON \
  -DVELMORA_BUILD_BENCH=OFF "${launcher[@]}" "$@"

# Every program the tests start inherits these, ours and the tools (ffmpeg,
# gio, the validators); programs built without the sanitizers ignore them.
# intercept_tls_get_addr=0: g++ 12's runtime takes a thread-local block that
# happens to start 16 bytes into a page for one with an old glibc header and
# records a garbage range from it; LeakSanitizer then crashes scanning it at
# exit ("Tracer caught signal 11", a failed test without a leak). Without
# the interception the blocks are scanned as ordinary heap blocks.
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitize/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# As in scripts/test.sh (see there for -noreset).
export LIBGL_ALWAYS_SOFTWARE=1
xvfb-run -a -s "-noreset -screen 0 1600x1000x24" \
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j2

#!/usr/bin/env bash
# Builds the core tests with ThreadSanitizer in $BUILD_DIR (default
# build-tsan/) and runs those of the step's pool of threads: the pool itself,
# its thread count, and both steps on several threads against one. Any report
# fails the run. Not part of the test command.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build-tsan}
./scripts/setup.sh
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TSAN=ON \
  -DVELMORA_WERROR=ON -DVELMORA_BUILD_BENCH=OFF "$@"
cmake --build "$BUILD_DIR" --target velmora_core_tests

export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
"$BUILD_DIR/tests/velmora_core_tests" \
  --gtest_filter='StepThreads*:*StepStrips*:*StepOnThreads*:*StepThreadCounts*:*TankStepAgainstLiteral*:Intensity*'

#!/usr/bin/env bash
# Fuzzes the project reader with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer for a bounded time (default 120 s; first argument
# overrides). Not part of the test command. Installs clang when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
for p in clang libclang-rt-14-dev; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "$p"
  fi
done

SECONDS_TO_RUN=${1:-120}
BUILD_DIR=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON
cmake --build "$BUILD_DIR" --target fuzz_project_reader velmora3d-examplegen

# The inputs of earlier findings first, one after the other in one process as
# the fuzzer ran them (the program's data carries over from one input to the
# next): fuzz/regressions/*.velmora3d, in the order of their names (README there).
"$BUILD_DIR/fuzz/fuzz_project_reader" fuzz/regressions/*.velmora3d

# Seed corpus: the reader fixtures, the earlier findings and every built-in example.
CORPUS="$BUILD_DIR/corpus"
mkdir -p "$CORPUS"
cp tests/data/*.velmora3d fuzz/regressions/*.velmora3d "$CORPUS"/
"$BUILD_DIR/src/project/velmora3d-examplegen" "$CORPUS"
rm -f "$CORPUS/ExampleBytes.cpp"

"$BUILD_DIR/fuzz/fuzz_project_reader" -max_total_time="$SECONDS_TO_RUN" -timeout=5 \
  -rss_limit_mb=4096 -max_len=4096 -artifact_prefix="$BUILD_DIR/" "$CORPUS"

#!/usr/bin/env bash
# Builds JX-EC3 with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors,
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${JX_TEST_BUILD_DIR:-build-test}
jobs=${JX_JOBS:-$(nproc)}
cmake -S . -B "$build" -DJX_SANITIZE=ON -DJX_WERROR=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure -j "$jobs"

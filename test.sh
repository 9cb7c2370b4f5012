#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; exits non-zero on any failure.
# The tests run twice: in the normal build, and once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, where any report fails the run.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/deps.sh

# The layers and the names first: they need no build and fail fast.
python3 scripts/check_layers.py .
find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror

./scripts/build.sh build -DTARSIDO_WERROR=ON
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 120

./scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTARSIDO_SANITIZE=ON -DTARSIDO_BUILD_BENCH=OFF
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan-suppressions.txt"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)" --timeout 300

# Every fuzz target over its seed corpus once.
CC=clang CXX=clang++ ./scripts/build.sh build-fuzz -DTARSIDO_FUZZ=ON -DTARSIDO_BUILD_BENCH=OFF
ctest --test-dir build-fuzz --output-on-failure --parallel "$(nproc)" --timeout 300

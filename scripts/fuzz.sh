#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 60), one after another.
# New inputs go to build-fuzz/corpus-work/<target>; crashing inputs to build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

./scripts/deps.sh
CC=clang CXX=clang++ ./scripts/build.sh build-fuzz -DTARSIDO_FUZZ=ON -DTARSIDO_BUILD_BENCH=OFF

mkdir -p build-fuzz/crashes
for target in build-fuzz/tests/fuzz/*Fuzzer; do
    name=$(basename "$target")
    corpus=$(echo "${name%Fuzzer}" | tr '[:upper:]' '[:lower:]')
    work=build-fuzz/corpus-work/$corpus
    mkdir -p "$work"
    echo "== $name for ${seconds}s"
    "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix=build-fuzz/crashes/"$name"- "$work" "tests/fuzz/corpus/$corpus" 2>&1 |
        grep -E '^(Done|==[0-9]+==ERROR|SUMMARY)|^artifact_prefix|Test unit written' || true
done

#!/usr/bin/env bash
# Set up, build and run every test: the optimised build, then the sanitizer build, then a short
# bounded fuzzing run of the save decoders.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))

cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

if [ -x fuzz/run.sh ]; then
  fuzz/run.sh 30
fi
echo "All tests passed."

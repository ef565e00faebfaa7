#!/usr/bin/env bash
# Set up, build and run every test: the optimised build, the web build in headless Chromium, then
# the sanitizer build, then a short bounded fuzzing run of the save decoders.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))

# Every C++ file laid out as the repository's .clang-format says, before anything is built.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

# Once, in the browser: the sanitizers do not reach into WebAssembly.
scripts/web-setup.sh --tests >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
node --test tests/web/play.test.mjs

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

if [ -x fuzz/run.sh ]; then
  fuzz/run.sh 30
fi
echo "All tests passed."

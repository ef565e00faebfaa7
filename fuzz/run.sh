#!/bin/sh
# Builds the decoder fuzzer with clang (libFuzzer, ASan, UBSan) and runs it for SECONDS.
# Usage: fuzz/run.sh SECONDS   (needs the Debian packages clang and llvm-14)
set -eu
seconds=${1:?usage: fuzz/run.sh SECONDS}
here=$(cd "$(dirname "$0")" && pwd)
# Beside the other build folders of this checkout, so two checkouts never share one.
build=${FUZZ_BUILD_DIR:-$(dirname "$here")/build-fuzz}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j2
corpus="$build/corpus"
mkdir -p "$corpus"
cp "$here"/corpus/* "$corpus"/ 2>/dev/null || true
# A crash is reported with file and line, not bare addresses (llvm-14 holds the symbolizer).
for s in llvm-symbolizer-14 llvm-symbolizer /usr/lib/llvm-14/bin/llvm-symbolizer; do
  if command -v "$s" >/dev/null 2>&1; then
    ASAN_SYMBOLIZER_PATH=$(command -v "$s")
    export ASAN_SYMBOLIZER_PATH
    break
  fi
done
"$build/decoders_fuzz" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=1024 "$corpus"

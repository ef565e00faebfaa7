#!/bin/sh
# Builds the decoder fuzzer with clang (libFuzzer, ASan, UBSan) and runs it for SECONDS.
# Usage: fuzz/run.sh SECONDS   (needs the Debian package clang)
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
"$build/decoders_fuzz" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=1024 "$corpus"

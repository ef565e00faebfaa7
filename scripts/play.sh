#!/usr/bin/env bash
# Set up, build and start the game window. Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target noodlefarm
exec build/noodlefarm "$@"

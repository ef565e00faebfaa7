#!/usr/bin/env bash
# Set up, build and start the game window. Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target noodlefarm
# Only the window needs a display: not the headless runner, --help or a subcommand (save ...).
window=1
for a in "$@"; do
  case $a in --headless | --help | -h | save | simulate) window=0 ;; esac
done
if [ $window -eq 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): the window cannot be shown." >&2
  echo "Try: scripts/play.sh --headless   (console commands on standard input; see README)" >&2
  exit 1
fi
exec build/noodlefarm "$@"

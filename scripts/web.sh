#!/usr/bin/env bash
# Builds the game for the browser and serves it: http://127.0.0.1:8080/ on this machine, or
# with --lan at this machine's address on the local network, for a phone on the same Wi-Fi.
#   scripts/web.sh [--lan] [--port N] [--build-only]
set -euo pipefail
cd "$(dirname "$0")/.."
host=127.0.0.1
port=8080
serve=1
while [ $# -gt 0 ]; do
  case "$1" in
    --lan)
      host=$(hostname -I 2>/dev/null | awk '{print $1}')
      if [ -z "$host" ]; then
        echo "no network address found; is the machine on the local network?" >&2
        exit 1
      fi
      ;;
    --port)
      port=${2:-}
      [[ "$port" =~ ^[0-9]+$ ]] || { echo "--port needs a number" >&2; exit 2; }
      shift
      ;;
    --build-only) serve=0 ;;
    -h | --help)
      sed -n '2,4p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "unknown option: $1 (see --help)" >&2
      exit 2
      ;;
  esac
  shift
done

scripts/web-setup.sh >/dev/null
jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
[ $serve -eq 1 ] || exit 0
echo "Open the address below on the phone's browser (Ctrl-C stops the server)."
exec node app/web/serve.mjs build-web "$host" "$port"

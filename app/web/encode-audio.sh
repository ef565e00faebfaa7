#!/bin/sh
# Encodes every WAV clip under IN as Ogg Vorbis under OUT, keeping the folders: the web build
# downloads a tenth of the bytes, and the game loads either kind by name.
set -eu
in=$1 out=$2
rm -rf "$out"
cd "$in"
find . -name '*.wav' | while read -r wav; do
  mkdir -p "$out/$(dirname "$wav")"
  oggenc -Q -q 2 -o "$out/${wav%.wav}.ogg" "$wav"
done

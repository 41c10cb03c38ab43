#!/usr/bin/env bash
# Takes the pictures of the user guide (docs/images/*.png) from the running
# program, so that they show what the program really shows: builds the
# vortilo-doc-shots program (not part of the default build), starts a private
# X server (Xvfb) and runs it there, then squeezes the pictures with pngquant
# when it is installed.
#
#   scripts/doc-screenshots.sh [BUILD_DIR]      (default: build)
#
# Needs Xvfb (package xvfb) and the ffmpeg command, which makes the test film.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
out=docs/images

if ! command -v Xvfb >/dev/null; then
    echo "Xvfb introuvable : sudo apt install xvfb" >&2
    exit 1
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j 2 --target vortilo-doc-shots

tmp=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number on fd 3.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$tmp/display" ] && break
    sleep 0.1
done
[ -s "$tmp/display" ] || { cat "$tmp/xvfb.log" >&2; echo "Xvfb ne démarre pas" >&2; exit 1; }
display=":$(head -n 1 "$tmp/display")"

mkdir -p "$out"
DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$tmp/config" LC_ALL=C.UTF-8 \
    "$build/bin/vortilo-doc-shots" "$out"

if command -v pngquant >/dev/null; then
    for f in "$out"/*.png; do
        pngquant --force --skip-if-larger --quality 60-95 --output "$f" -- "$f" || true
    done
fi
du -k "$out"/*.png

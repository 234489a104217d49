#!/usr/bin/env bash
# Start-up benchmark: starts the program N times under Xvfb and reports the
# median time from exec to its main window being mapped, next to a bare Qt
# window of the same size with 60 buttons, measured in the same run and
# interleaved with it; also the program's resident memory after start.
#
#   bench/startup.sh [N] [BUILD_DIR]
#
# N defaults to 21; BUILD_DIR to build-release-bench beside this folder's
# parent. The program is built there as a release build without sanitizers;
# the helpers (bench/CMakeLists.txt) in BUILD_DIR/bench with the same build
# type and flags. The map is seen by mapwatch, an Xlib client that waits for
# the MapNotify of the program's first top-level window (Debian: xvfb,
# x11-utils for xdpyinfo, libx11-dev). Each run starts with no preferences
# file, in a home folder of its own.
set -euo pipefail

N=${1:-21}
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=${2:-$SOURCE_DIR/build-release-bench}
SETTLE_MS=${SETTLE_MS:-500}
TARGET_RATIO=1.3
TARGET_RSS_MB=60

cmake -S "$SOURCE_DIR" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTALLYMOOR_SANITIZE=OFF -DTALLYMOOR_TESTS=OFF >/dev/null
ninja -C "$BUILD_DIR" -j3 tallymoor-bin >/dev/null
cmake -S "$SOURCE_DIR/bench" -B "$BUILD_DIR/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$BUILD_DIR/bench" >/dev/null

PROGRAM=$BUILD_DIR/bin/tallymoor
BARE=$BUILD_DIR/bench/barewindow
WATCH=$BUILD_DIR/bench/mapwatch

WORK=$(mktemp -d)
XVFB_PID=
cleanup() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

# A display number that no running server holds.
DISPLAY_NUMBER=90
while [ -e "/tmp/.X11-unix/X$DISPLAY_NUMBER" ] || [ -e "/tmp/.X$DISPLAY_NUMBER-lock" ]; do
    DISPLAY_NUMBER=$((DISPLAY_NUMBER + 1))
done
Xvfb ":$DISPLAY_NUMBER" -screen 0 1280x800x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
export DISPLAY=":$DISPLAY_NUMBER"
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb

# run KIND PROGRAM: one start in a fresh home folder; prints "ms rss_kib".
run() {
    local home
    home=$(mktemp -d "$WORK/home.XXXX")
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home \
        "$WATCH" 20000 "$SETTLE_MS" "$1"
}

# Warm-up: the first start of each fills the file and font caches.
run "$PROGRAM" >/dev/null
run "$BARE" >/dev/null

: >"$WORK/program"
: >"$WORK/bare"
for _ in $(seq "$N"); do
    run "$PROGRAM" >>"$WORK/program"
    run "$BARE" >>"$WORK/bare"
done

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

PROGRAM_MS=$(cut -d' ' -f1 "$WORK/program" | median)
BARE_MS=$(cut -d' ' -f1 "$WORK/bare" | median)
PROGRAM_RSS=$(cut -d' ' -f2 "$WORK/program" | median)
BARE_RSS=$(cut -d' ' -f2 "$WORK/bare" | median)
RATIO=$(awk -v p="$PROGRAM_MS" -v b="$BARE_MS" 'BEGIN { printf "%.2f", p / b }')
PROGRAM_RSS_MB=$(awk -v k="$PROGRAM_RSS" 'BEGIN { printf "%.1f", k / 1024 }')
BARE_RSS_MB=$(awk -v k="$BARE_RSS" 'BEGIN { printf "%.1f", k / 1024 }')

echo "runs: $N each, interleaved (map seen by mapwatch, Xlib MapNotify; RSS ${SETTLE_MS} ms after the map)"
printf "%-30s %10s %12s\n" "" "median ms" "median RSS"
printf "%-30s %10s %9s MB\n" "tallymoor (exec to map)" "$PROGRAM_MS" "$PROGRAM_RSS_MB"
printf "%-30s %10s %9s MB\n" "bare window, 60 buttons" "$BARE_MS" "$BARE_RSS_MB"
echo "ratio: $RATIO (target <= $TARGET_RATIO); program RSS: $PROGRAM_RSS_MB MB (target <= $TARGET_RSS_MB MB)"

awk -v r="$RATIO" -v t="$TARGET_RATIO" -v m="$PROGRAM_RSS_MB" -v tm="$TARGET_RSS_MB" \
    'BEGIN { exit !(r <= t && m <= tm) }' && echo "targets met" || { echo "targets NOT met"; exit 1; }

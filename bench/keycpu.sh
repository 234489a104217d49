#!/usr/bin/env bash
# CPU time per typed key: the program's user + system CPU time for 200
# calculator keys typed into its window under Xvfb (xdotool, through the X
# server as a keyboard types them), divided by 200.
#
#   bench/keycpu.sh [BUILD_DIR]
#
# BUILD_DIR defaults to build-release-bench beside this folder's parent; the
# program is built there as a release build without sanitizers. The keys are
# "12+34-56" Return "c", twenty times, DELAY_MS (150) apart: a quick typist,
# slow enough that each key's pressed look (7 ticks, 117 ms) ends before the
# next key. The time counted runs from just before the first key until the
# program has handled the last one and is idle again. Set BENCH_DISPLAY to
# use a running X server instead of starting Xvfb (Debian: xvfb, xdotool,
# x11-utils for xdpyinfo).
set -euo pipefail

SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=${1:-$SOURCE_DIR/build-release-bench}
DELAY_MS=${DELAY_MS:-150}
KEYS=200
TARGET_MS=5

cmake -S "$SOURCE_DIR" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTALLYMOOR_SANITIZE=OFF -DTALLYMOOR_TESTS=OFF >/dev/null
ninja -C "$BUILD_DIR" -j3 tallymoor-bin >/dev/null
PROGRAM=$BUILD_DIR/bin/tallymoor

WORK=$(mktemp -d)
. "$(dirname "$0")/xserver.sh"
PROGRAM_PID=
cleanup() {
    [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null && wait "$PROGRAM_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

start_x_server

# The process's user + system CPU time in clock ticks (fields 14 and 15 of
# /proc/PID/stat, counted after the command name, which may hold blanks).
cpu_ticks() { sed 's/.*) //' "/proc/$PROGRAM_PID/stat" | awk '{ print $12 + $13 }'; }

# Waits until the program has used no CPU time for a second.
settle() {
    local last now
    last=$(cpu_ticks)
    while sleep 1; now=$(cpu_ticks); [ "$now" != "$last" ]; do
        last=$now
    done
}

HOME_DIR=$WORK/home
mkdir -p "$HOME_DIR"
HOME=$HOME_DIR XDG_CONFIG_HOME=$HOME_DIR/.config XDG_RUNTIME_DIR=$HOME_DIR QT_QPA_PLATFORM=xcb \
    "$PROGRAM" >"$WORK/program.log" 2>&1 &
PROGRAM_PID=$!

WINDOW=
for _ in $(seq 200); do
    WINDOW=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | head -n 1) && [ -n "$WINDOW" ] && break
    sleep 0.05
done
[ -n "$WINDOW" ] || { echo "the program's window did not appear" >&2; exit 1; }
# Start-up (the start-up timer, the first paint) is not counted.
sleep 2
xdotool windowfocus --sync "$WINDOW"
settle

PATTERN=(1 2 plus 3 4 minus 5 6 Return c)
TYPED=()
while [ "${#TYPED[@]}" -lt "$KEYS" ]; do
    TYPED+=("${PATTERN[@]}")
done

START=$(cpu_ticks)
xdotool key --delay "$DELAY_MS" "${TYPED[@]:0:$KEYS}"
settle
END=$(cpu_ticks)

HZ=$(getconf CLK_TCK)
PER_KEY=$(awk -v t=$((END - START)) -v hz="$HZ" -v n="$KEYS" 'BEGIN { printf "%.2f", t * 1000 / hz / n }')
echo "$KEYS keys, $DELAY_MS ms apart: $((END - START)) ticks of CPU (${HZ}/s), $PER_KEY ms per key (target < $TARGET_MS ms)"
awk -v p="$PER_KEY" -v t="$TARGET_MS" 'BEGIN { exit !(p < t) }' && echo "target met" || { echo "target NOT met"; exit 1; }

#!/usr/bin/env bash
# Start-up and memory benchmark, in one run of interleaved starts under Xvfb:
#
# - time from exec to the main window being mapped, median, against a bare Qt
#   window of the same size with 60 buttons (bench/barewindow.cpp);
# - resident memory 500 ms after the window is mapped, median, against the
#   same bare window;
# - resident memory after opening every tab, every sheet that opens without
#   going online and the General, Sound and Constants preference pages,
#   without playing a sound (bench/openeverything.cpp, the program's own
#   start-up driven from inside), median.
#
# Each round starts the program, the bare window and the driver once, in that
# order. It also writes the shared libraries that a default run and the bare
# window have mapped 500 ms after their window shows to BUILD_DIR/bench/.
#
#   bench/startup.sh [N] [BUILD_DIR]
#
# With BENCH_DISPLAY=:N the X server already running there is used instead of
# a new Xvfb. N (at least 21) defaults to 21; BUILD_DIR to build-release-bench beside this
# folder's parent. The program and the driver are built there as a release
# build without sanitizers; the helpers (bench/CMakeLists.txt) in
# BUILD_DIR/bench with the same build type and flags. The map is seen by
# mapwatch, an Xlib client that waits for the MapNotify of the program's first
# top-level window (Debian: xvfb, x11-utils for xdpyinfo, libx11-dev). Each run
# starts with no preferences file, in a home folder of its own.
set -euo pipefail

N=${1:-21}
if [ "$N" -lt 21 ]; then
    echo "at least 21 rounds" >&2
    exit 2
fi
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=${2:-$SOURCE_DIR/build-release-bench}
SETTLE_MS=${SETTLE_MS:-500}
TARGET_RATIO=1.2
TARGET_RSS_RATIO=1.2
TARGET_EVERYTHING_MB=40

cmake -S "$SOURCE_DIR" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTALLYMOOR_SANITIZE=OFF -DTALLYMOOR_TESTS=OFF >/dev/null
ninja -C "$BUILD_DIR" -j3 tallymoor-bin tallymoor-openeverything >/dev/null
cmake -S "$SOURCE_DIR/bench" -B "$BUILD_DIR/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$BUILD_DIR/bench" >/dev/null

PROGRAM=$BUILD_DIR/bin/tallymoor
BARE=$BUILD_DIR/bench/barewindow
WATCH=$BUILD_DIR/bench/mapwatch
EVERYTHING=$BUILD_DIR/bin/tallymoor-openeverything

. "$(dirname "$0")/xserver.sh"
start_work_and_x_server

export QT_QPA_PLATFORM=xcb

# run PROGRAM: one start in a fresh home folder; prints "ms rss_kib".
run() {
    local home
    home=$(mktemp -d "$WORK/home.XXXX")
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home \
        "$WATCH" 20000 "$SETTLE_MS" "$1"
}

# One start of the driver in a fresh home folder; prints "rss_kib".
run_everything() {
    local home
    home=$(mktemp -d "$WORK/home.XXXX")
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home SETTLE_MS=$SETTLE_MS \
        timeout 60 "$EVERYTHING"
}

# Warm-up: the first start of each fills the file and font caches; these
# also list the libraries mapped.
MAPWATCH_LIBRARIES=$BUILD_DIR/bench/libraries-default-run.txt run "$PROGRAM" >/dev/null
MAPWATCH_LIBRARIES=$BUILD_DIR/bench/libraries-bare-window.txt run "$BARE" >/dev/null
run_everything >/dev/null

: >"$WORK/program"
: >"$WORK/bare"
: >"$WORK/everything"
for _ in $(seq "$N"); do
    run "$PROGRAM" >>"$WORK/program"
    run "$BARE" >>"$WORK/bare"
    run_everything >>"$WORK/everything"
done

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

PROGRAM_MS=$(cut -d' ' -f1 "$WORK/program" | median)
BARE_MS=$(cut -d' ' -f1 "$WORK/bare" | median)
PROGRAM_RSS=$(cut -d' ' -f2 "$WORK/program" | median)
BARE_RSS=$(cut -d' ' -f2 "$WORK/bare" | median)
EVERYTHING_RSS=$(median <"$WORK/everything")
RATIO=$(awk -v p="$PROGRAM_MS" -v b="$BARE_MS" 'BEGIN { printf "%.2f", p / b }')
RSS_RATIO=$(awk -v p="$PROGRAM_RSS" -v b="$BARE_RSS" 'BEGIN { printf "%.2f", p / b }')
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
PROGRAM_LIBRARIES=$(wc -l <"$BUILD_DIR/bench/libraries-default-run.txt")
BARE_LIBRARIES=$(wc -l <"$BUILD_DIR/bench/libraries-bare-window.txt")

echo "runs: $N rounds, interleaved (map seen by mapwatch, Xlib MapNotify; RSS ${SETTLE_MS} ms after the map)"
printf "%-40s %10s %12s %10s\n" "" "median ms" "median RSS" "libraries"
printf "%-40s %10s %9s MB %10s\n" "tallymoor (exec to map)" "$PROGRAM_MS" "$(mb "$PROGRAM_RSS")" "$PROGRAM_LIBRARIES"
printf "%-40s %10s %9s MB %10s\n" "bare window, 60 buttons" "$BARE_MS" "$(mb "$BARE_RSS")" "$BARE_LIBRARIES"
printf "%-40s %10s %9s MB\n" "tallymoor, everything opened" "" "$(mb "$EVERYTHING_RSS")"
echo "start-up: $RATIO x the bare window (target <= $TARGET_RATIO)"
echo "memory at start: $RSS_RATIO x the bare window (target <= $TARGET_RSS_RATIO)"
echo "memory with everything opened: $(mb "$EVERYTHING_RSS") MB (target <= $TARGET_EVERYTHING_MB MB)"
echo "libraries mapped: $BUILD_DIR/bench/libraries-default-run.txt, $BUILD_DIR/bench/libraries-bare-window.txt"

awk -v r="$RATIO" -v t="$TARGET_RATIO" -v m="$RSS_RATIO" -v tm="$TARGET_RSS_RATIO" \
    -v e="$(mb "$EVERYTHING_RSS")" -v te="$TARGET_EVERYTHING_MB" \
    'BEGIN { exit !(r <= t && m <= tm && e <= te) }' && echo "targets met" || { echo "targets NOT met"; exit 1; }

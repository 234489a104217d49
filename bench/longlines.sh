#!/usr/bin/env bash
# Long lines and large pastes in the tape, the descriptives report and the
# expression field: for texts of 10,000 to 32 MiB characters, in one line and
# in lines of 80 characters, pasted into each field and dropped on the tape as
# a text file, the time until the window answers (the text handled and the
# field painted), the time the next typed key takes, the time emptying the
# field takes, and whether the field took the text. The tape and the report
# must refuse every text that holds a line longer than they lay out in well
# under a second, or that is larger than that however short its lines, and
# take the rest; the expression field takes what the expression library
# evaluates.
#
#   bench/longlines.sh [BUILD_DIR]
#
# BUILD_DIR defaults to build-release-bench beside this folder's parent; the
# driver (bench/longlines.cpp, the program's own start-up driven from inside)
# is built there as a release build without sanitizers. It runs under Xvfb,
# or on the X server of BENCH_DISPLAY (Debian: xvfb, x11-utils for xdpyinfo),
# with a home folder of its own.
set -euo pipefail

SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=${1:-$SOURCE_DIR/build-release-bench}

cmake -S "$SOURCE_DIR" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTALLYMOOR_SANITIZE=OFF -DTALLYMOOR_TESTS=OFF >/dev/null
ninja -C "$BUILD_DIR" -j3 tallymoor-longlines >/dev/null

. "$(dirname "$0")/xserver.sh"
start_work_and_x_server
HOME_DIR=$WORK/home
mkdir -p "$HOME_DIR"
HOME=$HOME_DIR XDG_CONFIG_HOME=$HOME_DIR/.config XDG_RUNTIME_DIR=$HOME_DIR QT_QPA_PLATFORM=xcb \
    "$BUILD_DIR/bin/tallymoor-longlines" 2>"$WORK/program.log"

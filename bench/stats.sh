#!/usr/bin/env bash
# Speed of n!, C(n,k), P(n,k) and the F probability: the median and the
# slowest single call over a sweep of arguments, in a release build.
#
#   bench/stats.sh [BUILD_DIR]
#
# BUILD_DIR defaults to build-release-bench beside this folder's parent.
set -euo pipefail

SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=${1:-$SOURCE_DIR/build-release-bench}

cmake -S "$SOURCE_DIR/bench" -B "$BUILD_DIR/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$BUILD_DIR/bench" statsbench >/dev/null
"$BUILD_DIR/bench/statsbench"

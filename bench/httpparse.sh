#!/usr/bin/env bash
# HTTP reply parser benchmark: a 1 MiB page fed in 1,460-byte pieces must be
# parsed in under 5 ms (median of 101 runs), in a release build.
#
#   bench/httpparse.sh [BUILD_DIR]
set -euo pipefail

SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=${1:-$SOURCE_DIR/build-release-bench}/bench
cmake -S "$SOURCE_DIR/bench" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$BUILD_DIR" httpparse >/dev/null
"$BUILD_DIR/httpparse"

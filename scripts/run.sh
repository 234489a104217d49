#!/usr/bin/env bash
# Installs what is needed, builds Tallymoor and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYMOOR_SANITIZE=OFF -DTALLYMOOR_TESTS=OFF >/dev/null
cmake --build build
exec build/bin/tallymoor

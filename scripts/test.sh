#!/usr/bin/env bash
# Installs what is needed, builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them under the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLYMOOR_SANITIZE=ON -DTALLYMOOR_TESTS=ON >/dev/null
cmake --build build-tests
cd build-tests
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"

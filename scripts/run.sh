#!/usr/bin/env bash
# Builds Dravolin and starts it (installs what is missing first).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVOLIN_TESTS=OFF -DDRAVOLIN_BENCHMARKS=OFF
cmake --build build -j"$(nproc)" --target dravolin
exec ./build/src/dravolin

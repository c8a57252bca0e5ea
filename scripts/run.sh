#!/usr/bin/env bash
# Builds Tallimo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release --parallel "$(nproc)"
if [ -x build/release/src/tallimo ]; then
    exec build/release/src/tallimo "$@"
else
    echo "The practice logic is built; the window comes with a later step."
fi

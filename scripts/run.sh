#!/usr/bin/env bash
# Builds Tallimo and starts it; any arguments are handed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release --target tallimo --parallel "$(nproc)"
if [ ! -x build/release/src/tallimo ]; then
    echo "run.sh: the build finished without producing build/release/src/tallimo" >&2
    exit 1
fi
exec build/release/src/tallimo "$@"

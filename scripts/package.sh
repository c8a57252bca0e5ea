#!/usr/bin/env bash
# Builds Tallimo's Debian package, build/package/tallimo_<version>_<arch>.deb, from a Release build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh package
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/package --parallel "$(nproc)"
cpack -G DEB --config build/package/CPackConfig.cmake -B build/package >/dev/null
rm -rf build/package/_CPack_Packages
ls build/package/tallimo_*.deb

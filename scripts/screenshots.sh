#!/usr/bin/env bash
# Renders both pages of the main window offscreen to docs/welcome.png and docs/workspace.png, and
# the "Show how" window on one problem of each type to docs/showhow-*.png, and the workspace in
# German and in Polish to docs/workspace-de.png and docs/workspace-pl.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release --target tallimo_screenshot --parallel "$(nproc)"
mkdir -p docs
export QT_QPA_PLATFORM=offscreen
build/release/tools/screenshot/tallimo_screenshot docs
for language in de pl; do
    build/release/tools/screenshot/tallimo_screenshot build/release "$language"
    mv "build/release/workspace-$language.png" docs/
done

#!/usr/bin/env bash
# Renders both pages of the main window offscreen to docs/welcome.png and docs/workspace.png (and
# the workspace at 200 % to docs/workspace-200.png), and
# the "Show how" window on one problem of each type to docs/showhow-*.png, and the workspace in
# German and in Polish to docs/workspace-de.png and docs/workspace-pl.png; and "Show how" on one
# division and one subtraction as the schools of fr, es, de, pl, nl and ru write them, in their
# languages, to docs/showhow-division-fr.png, docs/showhow-subtraction-fr.png and so on; and a
# child's wrong answer as eight schools write and tell it, to docs/mistake-<school>.png.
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
for language in fr es de pl nl ru; do
    build/release/tools/screenshot/tallimo_screenshot build/release "$language"
    mv build/release/showhow-division-"$language".png build/release/showhow-subtraction-"$language".png docs/
done
# A child's wrong answer in each school's paper, told in its method.
mv build/release/mistake-*.png docs/

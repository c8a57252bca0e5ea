#!/usr/bin/env bash
# Builds Tallimo and starts it; any arguments are handed to the program.
# It says what it installs, that it builds and where the program is; the build's own output goes
# to build/release/build.log, which it names, and whose end it shows when the build fails. A start
# with nothing to rebuild (no source newer than the program) neither configures nor builds.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
program=$build/src/tallimo
log=$build/build.log

bash scripts/deps.sh run

# Anything the program is made from that is newer than the program calls for a build.
stale() {
    [ -x "$program" ] || return 0
    [ -n "$(find CMakeLists.txt cmake src assets translations desktop -newer "$program" -print -quit 2>/dev/null)" ]
}

if stale; then
    mkdir -p "$build"
    echo "Building Tallimo in $build (the build's log: $log) ..."
    if ! { [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF; } >"$log" 2>&1 \
        || ! cmake --build "$build" --target tallimo --parallel "$(nproc)" >>"$log" 2>&1; then
        tail -n 30 "$log" >&2
        echo "run.sh: the build failed; its whole log is $log" >&2
        exit 1
    fi
    # The build refreshes only what changed: the program keeps its time when nothing did.
    touch "$program"
fi
if [ ! -x "$program" ]; then
    echo "run.sh: the build finished without producing $program" >&2
    exit 1
fi
echo "Starting $program"
exec "$program" "$@"

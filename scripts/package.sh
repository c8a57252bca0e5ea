#!/usr/bin/env bash
# Builds Tallimo's Debian package, build/package/tallimo_<version>_<arch>.deb, as Debian builds its own:
# compiled and linked with dpkg-buildflags' flags (with every hardening feature), stripped as dh_strip
# strips, and with every time stamp at the release date (SOURCE_DATE_EPOCH), so that two builds of the
# same source give the same bytes.
#   package.sh [<build dir>]     build/package unless given
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh package
build=${1:-build/package}

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
# dpkg-buildflags writes the source folder as "." into the debug information; the build folder is
# written as "build", so that the program is the same bytes (its build id too) wherever it was built.
mkdir -p "$build"
CXXFLAGS+=" -ffile-prefix-map=$(realpath "$build")=build"
# Release for Qt's and the code's own checks (NDEBUG, QT_NO_DEBUG); the optimisation is Debian's -O2.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
      -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" >/dev/null
# Every time stamp, in the program's resources and in the package, is the release date.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(cat "$build/source-date-epoch")}
export SOURCE_DATE_EPOCH
cmake --build "$build" --parallel "$(nproc)"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build" >/dev/null
rm -rf "$build/_CPack_Packages"
ls "$build"/tallimo_*.deb

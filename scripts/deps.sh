#!/usr/bin/env bash
# Installs the Debian packages that Tallimo needs, by command:
#   deps.sh run       building and running the program (the run and screenshot commands)
#   deps.sh package   the above, and the tools that build the Debian package
#   deps.sh test      all of the above, and what the tests need: GoogleTest, Google Benchmark, and
#                     the tools that validate and read the installed files and the package, and
#                     clang with its sanitizer and libFuzzer runtimes for the fuzzer
# Idempotent and quiet when everything is already there.
set -euo pipefail

run_packages=(
    g++ cmake make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext appstream
    fonts-dejavu-core fonts-ebgaramond
)
package_packages=(
    dpkg-dev file
)
test_packages=(
    qt6-base-private-dev libgtest-dev libbenchmark-dev
    desktop-file-utils appstream man-db imagemagick lintian python3
    clang libclang-rt-dev
)

case "${1:-}" in
    run) packages=("${run_packages[@]}") ;;
    package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: deps.sh run|package|test" >&2; exit 2 ;;
esac
[ "${TALLIMO_WITH_X:-0}" = 1 ] && packages+=(xvfb x11-utils imagemagick)

# One look at the package database for all of them.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | awk '/ install ok (installed|triggers-pending|triggers-awaited)$/ {print $1}' || true)
missing=()
for p in "${packages[@]}"; do
    grep -qxF -- "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing the Debian packages Tallimo needs: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# apt's own output goes to a log, shown only when it fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { "${sudo_cmd[@]}" apt-get update -qq && "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "deps.sh: installing the packages failed" >&2
    exit 1
fi

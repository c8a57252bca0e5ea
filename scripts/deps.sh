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

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

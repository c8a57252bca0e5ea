#!/usr/bin/env bash
# Builds Tallimo (a Release build of its own, in build/install) and installs it under a prefix, by
# default ~/.local, where the desktop finds its menu entry; scripts/uninstall.sh takes it away again.
#   install.sh [--from <build dir>] [<prefix>]
# --from installs a build made already, as it stands. DESTDIR=<folder> stages the install under that
# folder, as cmake --install does.
# What it puts in place, and the folders it makes for it, are listed in
# <prefix>/share/tallimo/install-manifest.txt, which only this script writes. A file already in place
# that no earlier install.sh put there (a Debian package's, say) is never overwritten: the install
# stops and names it.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/install prebuilt=0
if [ "${1:-}" = --from ] && [ $# -ge 2 ]; then
    build=$2 prebuilt=1
    shift 2
fi
if [ $# -gt 1 ] || [[ ${1:-} == -* ]]; then
    echo "usage: install.sh [--from <build dir>] [<prefix>]" >&2
    exit 2
fi
prefix=$(realpath -m -- "${1:-$HOME/.local}")
root=${DESTDIR:+$(realpath -m -- "$DESTDIR")}
if [[ $prefix$root == *$'\n'* ]]; then
    echo "install.sh: the prefix holds a line break, which the manifest cannot list" >&2
    exit 2
fi
manifest=$prefix/share/tallimo/install-manifest.txt

if [ "$prebuilt" = 0 ]; then
    bash scripts/deps.sh run
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" --parallel "$(nproc)"
fi

# Installed first into a folder of its own, to learn which files the install writes.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" --strip >/dev/null
mapfile -t files < <(cd "$stage" && find . ! -type d -printf '/%P\n' | sort)
files+=("$manifest")

# The files an earlier install.sh put here may be replaced; any other file in the way stops the install.
previous=()
[ -f "$root$manifest" ] && mapfile -t previous < <(grep -v '^#' "$root$manifest")
declare -A ours=()
for line in "${previous[@]}"; do ours[$line]=1; done
in_the_way=()
for file in "${files[@]}"; do
    if { [ -e "$root$file" ] || [ -L "$root$file" ]; } && [ -z "${ours[$file]:-}" ]; then
        in_the_way+=("$root$file")
    fi
done
if [ ${#in_the_way[@]} -gt 0 ]; then
    echo "install.sh: these files are already there and were not put there by install.sh; nothing was installed:" >&2
    printf '  %s\n' "${in_the_way[@]}" >&2
    exit 1
fi

# The folders this install makes: each file's missing folders, up to the first that exists. Kept with
# those an earlier install made, and the files it put in place, so that one uninstall removes both.
declare -A made=()
for line in "${previous[@]}"; do
    [[ $line == */ ]] && made[$line]=1
done
for file in "${files[@]}"; do
    folder=$(dirname "$file")
    while [ "$folder" != / ] && [ ! -d "$root$folder" ]; do
        made[$folder/]=1
        folder=$(dirname "$folder")
    done
done
mkdir -p "$root$(dirname "$manifest")"
{
    echo "# Tallimo as scripts/install.sh put it under $prefix; scripts/uninstall.sh removes every file listed"
    echo "# and then every folder (ending in /) that it made, once empty."
    printf '%s\n' "${files[@]}" "${previous[@]}" | grep -v '/$' | sort -u
    [ ${#made[@]} -eq 0 ] || printf '%s\n' "${!made[@]}" | sort
} >"$root$manifest"

DESTDIR=$root cmake --install "$build" --prefix "$prefix" --strip >/dev/null
echo "Installed under $root$prefix; run $prefix/bin/tallimo, or pick Tallimo from the menu."

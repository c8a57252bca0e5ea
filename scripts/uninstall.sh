#!/usr/bin/env bash
# Removes what scripts/install.sh put under a prefix (by default ~/.local), as its manifest,
# <prefix>/share/tallimo/install-manifest.txt, lists it: every file, then every folder the install made,
# once empty. A line outside the prefix is never acted on. DESTDIR=<folder> as for install.sh.
#   uninstall.sh [<prefix>]
set -euo pipefail

if [ $# -gt 1 ] || [[ ${1:-} == -* ]]; then
    echo "usage: uninstall.sh [<prefix>]" >&2
    exit 2
fi
prefix=$(realpath -m -- "${1:-$HOME/.local}")
root=${DESTDIR:+$(realpath -m -- "$DESTDIR")}
manifest=$prefix/share/tallimo/install-manifest.txt
if [ ! -f "$root$manifest" ]; then
    echo "uninstall.sh: install.sh installed nothing under $prefix (there is no $root$manifest)" >&2
    exit 1
fi

outside() { echo "uninstall.sh: the manifest lists $1, outside $prefix; left alone" >&2; }
mapfile -t lines < <(grep -v '^#' "$root$manifest")
files=() folders=()
for line in "${lines[@]}"; do
    case $line in
        "$prefix"/*/ | "$prefix"/) folders+=("$line") ;;
        "$prefix"/*) files+=("$line") ;;
        # a folder above the prefix that the install made for it, such as /opt for /opt/tallimo
        */) if [[ $prefix/ == "$line"* ]]; then folders+=("$line"); else outside "$line"; fi ;;
        *) outside "$line" ;;
    esac
done
for file in "${files[@]}"; do
    rm -f -- "$root$file"
done
# Deepest first, so that a folder is empty by the time its turn comes; one that holds anything else stays.
while IFS= read -r folder; do
    [ -z "$folder" ] || rmdir -- "$root$folder" 2>/dev/null || true
done < <(printf '%s\n' "${folders[@]}" | awk '{ print length($0) "\t" $0 }' | sort -rn | cut -f2-)
echo "Removed Tallimo from $root$prefix."

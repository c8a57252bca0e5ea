#!/usr/bin/env bash
# Installs the built program into a temporary root as a user or a package would, and checks the
# result: every file in place and nothing else, both validators silent, the icons the sizes they
# claim and the window icon's colours, the manual page readable, the installed program answering its
# command line with no display, the menu entry under any prefix, the Debian package holding the same
# tree, repeatable, silent under lintian and running from a fresh root, and the prefix install and
# uninstall scripts beside the installed package.
#
#   install_test.sh <build dir> <version> <app id> <release date> <icon size>...
set -euo pipefail

build=$1 version=$2 id=$3 date=$4
shift 4
sizes=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

nl=$'\n'

# expect <status> <stdout> <stderr> -- command...: runs the command and checks its exit status and that
# each of its outputs matches the glob pattern given for it, as a whole ('' for nothing at all).
expect() {
    local status=$1 out=$2 err=$3; shift 4
    local got=0 stdout stderr
    "$@" >"$work/out" 2>"$work/err" || got=$?
    # The dot keeps the trailing line breaks that command substitution would drop.
    stdout=$(cat "$work/out"; echo .) stderr=$(cat "$work/err"; echo .)
    [ "$got" -eq "$status" ] || fail "'$*' exited with $got, not $status"
    # shellcheck disable=SC2053 # the right sides are patterns
    [[ ${stdout%.} == $out ]] || fail "'$*' wrote on stdout: $(head -c 300 "$work/out")"
    # shellcheck disable=SC2053
    [[ ${stderr%.} == $err ]] || fail "'$*' wrote on stderr: $(head -c 300 "$work/err")"
}

# -- the installed tree
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
expected=(
    usr/bin/tallimo
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    usr/share/man/man1/tallimo.1.gz
    usr/share/doc/tallimo/copyright
    usr/share/doc/tallimo/changelog.gz
)
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort) \
    || fail "the installed tree differs from the list above (< missing, > unexpected)"
[ -x "$root/usr/bin/tallimo" ] || fail "the program is not executable"

# -- the menu entry and the metadata: no error, no warning
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
expect 0 '' '' -- desktop-file-validate "$desktop"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry does not name the icon $id"
grep -qx "Exec=tallimo" "$desktop" || fail "the menu entry does not start tallimo"
# appstreamcli <command>...: must pass and report no error and no warning. Notes may stand: the id's
# top-level domain, "example", is one the validator does not know, which it notes as an info.
appstream() {
    appstreamcli "$@" >"$work/as" 2>&1 || fail "'appstreamcli $*' failed: $(cat "$work/as")"
    ! grep -Eq '^ *[EW]: ' "$work/as" || fail "'appstreamcli $*' reported: $(grep -E '^ *[EW]: ' "$work/as")"
}
appstream validate --no-net "$metainfo"
appstream validate-tree --no-net "$root"
grep -q "<release version=\"$version\" date=\"$date\">" "$metainfo" || fail "the metadata's release is not $version of $date"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metadata does not launch $id.desktop"

# -- the icons are the sizes their folders claim
for size in "${sizes[@]}"; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" \
        || fail "$icon is $(file -b "$icon")"
done
# The desktop shows the theme icon for the window, so at each size the window icon has, the theme's
# image is that one: the same colours, compared at 8 x 8 on white so that the icon file's one-bit
# mask and palette make no difference (a grey diamond for an amber one is 0.13 off).
ico=$(dirname "$0")/../assets/tallimo.ico
index=0
for size in $(identify -format '%w\n' "$ico"); do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    convert "$ico[$index]" -background white -flatten -scale 8x8 "$work/window.png"
    convert "$icon" -background white -flatten -scale 8x8 "$work/theme.png"
    # compare exits with 1 when the pictures differ at all; the figure decides here.
    off=$({ compare -metric RMSE "$work/window.png" "$work/theme.png" null: 2>&1 || true; } | sed 's/.*(\(.*\))/\1/')
    awk -v off="$off" 'BEGIN { exit !(off < 0.07) }' \
        || fail "the ${size} px theme icon is not the window icon's ${size} px image (off by $off)"
    index=$((index + 1))
done

# -- the manual page: the right header, and man reads it without a complaint
page=$root/usr/share/man/man1/tallimo.1.gz
gzip -dc "$page" | head -1 | grep -qx ".TH TALLIMO 1 \"$date\" \"Tallimo $version\" \"User Commands\"" \
    || fail "the manual page's header is $(gzip -dc "$page" | head -1)"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) \
    || fail "man cannot format the page"
[ -z "$warnings" ] || fail "man warns: $warnings"

# -- the installed program's command line, decided before anything needs a display: with none at all
# (no X11, no Wayland, no platform chosen) every answer but a start comes from the program itself
program=$root/usr/bin/tallimo
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
usage="Usage: tallimo \\[options\\]$nl*"
expect 0 "tallimo $version$nl" '' -- nodisplay "$program" --version
expect 0 "tallimo $version$nl" '' -- env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" -v
expect 0 "$usage-v, --version*" '' -- nodisplay "$program" --help
# Every option the usage lists is in the manual page too.
for option in $(grep -Eo -- '--[a-z-]+' "$work/out"); do
    gzip -dc "$page" | grep -qF -- "\\-\\-${option#--}" || fail "the manual page leaves out $option"
done
# Refused lines: the complaint and the usage on stderr, status 2, and not a word from Qt.
expect 2 '' "tallimo: Unknown option 'no-such-option'.$nl$nl$usage" -- nodisplay "$program" --no-such-option
expect 2 '' "tallimo: unexpected argument 'sums'.$nl$nl$usage" -- nodisplay "$program" sums
expect 2 '' "tallimo: Missing value after '-platform'.$nl$nl$usage" -- nodisplay "$program" -style fusion -platform
expect 2 '' "tallimo: Unknown option 'bogus'.$nl$nl$usage" -- nodisplay "$program" -platform offscreen --bogus
# Qt's own options are read past, values and all, and handed to Qt: beside --version they change nothing,
# and a platform named on the line is the one Qt starts (the window then runs until the timeout ends it).
expect 0 "tallimo $version$nl" '' -- nodisplay "$program" -platform offscreen -reverse -style fusion --version
expect 124 '' '*' -- nodisplay timeout 3 "$program" -platform offscreen -style fusion -reverse -qwindowtitle --bogus
expect 134 '' '*"no-such-platform"*' -- nodisplay "$program" -platform no-such-platform

# -- any prefix: the same tree under it, and a menu entry that starts the program by its full path, as
# PATH may not hold the prefix's bin folder; a path with a space or a $ is quoted as a desktop entry needs
prefixes=(/opt/tallimo "/home/learner/my \$apps" /usr/local)
execs=(/opt/tallimo/bin/tallimo '"/home/learner/my \\$apps/bin/tallimo"' /usr/local/bin/tallimo)
for i in "${!prefixes[@]}"; do
    prefix=${prefixes[i]} staged=$work/prefix-$i
    DESTDIR=$staged cmake --install "$build" --prefix "$prefix" >/dev/null
    for file in bin/tallimo "share/applications/$id.desktop" share/man/man1/tallimo.1.gz; do
        [ -f "$staged$prefix/$file" ] || fail "no $file under the prefix $prefix"
    done
    entry=$staged$prefix/share/applications/$id.desktop
    grep -qxF "Exec=${execs[i]}" "$entry" || fail "under $prefix the menu entry has $(grep '^Exec=' "$entry")"
    expect 0 '' '' -- desktop-file-validate "$entry"
done

# -- the Debian package: built from the same rules, the same files, and it runs from a fresh root
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack" 2>&1 \
    || fail "cpack failed: $(cat "$work/cpack")"
deb=$work/package/tallimo_${version}_$(dpkg --print-architecture).deb
if [ -f "$deb" ]; then
    dpkg-deb -c "$deb" >"$work/contents"
    diff <(printf '%s\n' "${expected[@]}" | sort) \
         <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$work/contents" | sort) \
        || fail "the package's files differ from the installed tree (< missing, > unexpected)"
    for field in Maintainer Description Section; do
        [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field"
    done
    dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' \
        || fail "the package's dependencies were not worked out from its libraries: $(dpkg-deb -f "$deb" Depends)"
    # Every time stamp is the release date: a second package from the same build is the same bytes.
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package-twice" >/dev/null 2>&1 \
        && cmp -s "$deb" "$work/package-twice/$(basename "$deb")" \
        || fail "a second package from the same build differs from the first"
    # Lintian, at every level, finds nothing. The tags on how the program was compiled and linked are
    # left to the package that scripts/package.sh builds with Debian's flags; this one is the tests'.
    # The program holds its pictures' pixels decoded and uncompressed (the window decodes no
    # picture at start), and runs of those bytes read as misspelt words to lintian's spelling check
    # ("wih", "nAm"), moving whenever a picture changes: that tag is left out too. The program's own
    # words are held to the catalogues' checks.
    lintian -I -E --pedantic --suppress-tags hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-relro,hardening-no-pie,spelling-error-in-binary \
        "$deb" >"$work/lintian" 2>&1 || fail "lintian failed: $(cat "$work/lintian")"
    ! grep -v '^running with root privileges' "$work/lintian" | grep -q . || fail "lintian reports: $(cat "$work/lintian")"
    # Qt's plugins are loaded at run time, out of dpkg-shlibdeps' sight: the package depends on the
    # packages that hold the platform plugin and the picture readers the program cannot start without.
    depends=", $(dpkg-deb -f "$deb" Depends),"
    for plugin in platforms/libqxcb.so imageformats/libqjpeg.so imageformats/libqico.so; do
        holder=$({ dpkg-query --search "*/qt6/plugins/$plugin" 2>/dev/null || true; } | head -1 | cut -d: -f1)
        [ -z "$holder" ] || [[ $depends == *", $holder"[\ ,]* ]] \
            || fail "the package does not depend on $holder, which holds $plugin: $depends"
    done
    dpkg-deb -x "$deb" "$work/fresh"
    grep -qx "Exec=tallimo" "$work/fresh/usr/share/applications/$id.desktop" \
        || fail "the package's menu entry does not start tallimo from PATH"
    expect 0 "tallimo $version$nl" '' -- "$work/fresh/usr/bin/tallimo" --version
else
    fail "cpack wrote no $(basename "$deb"): $(ls "$work/package")"
fi

# -- a prefix install beside the installed package, in a system of its own (a temporary root with its
# own dpkg database): the package installed, then scripts/install.sh and scripts/uninstall.sh around a
# package build from the same build folder, in either order. The package keeps every file, and the
# prefix is left as it was found, someone else's file and all.
scripts=$(dirname "$0")/../scripts
system=$work/system home=/home/learner/.local
dpkg_options=(--root="$system" --force-depends)
[ "$(id -u)" -eq 0 ] || dpkg_options+=(--force-not-root)
dpkg_in_system() { dpkg "${dpkg_options[@]}" "$@"; }
mkdir -p "$system/var/lib/dpkg/info" "$system/var/lib/dpkg/updates" "$system$home/share/applications"
touch "$system/var/lib/dpkg/status" "$system/var/lib/dpkg/available"
printf '[Desktop Entry]\nType=Application\nName=Other\nExec=other\n' >"$system$home/share/applications/other.desktop"
snapshot() { (cd "$system" && find . -path ./var -prune -o -print | sort); }
package_build() {
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package-again" >"$work/cpack" 2>&1 \
        || fail "cpack failed: $(cat "$work/cpack")"
}
prefix_install() {
    expect 0 '*' '' -- env DESTDIR="$system" bash "$scripts/install.sh" --from "$build" "$home"
    grep -qxF "Exec=$home/bin/tallimo" "$system$home/share/applications/$id.desktop" \
        || fail "the prefix install's menu entry does not start $home/bin/tallimo"
    expect 0 "tallimo $version$nl" '' -- "$system$home/bin/tallimo" --version
}
if [ -f "$deb" ] && dpkg_in_system -i "$deb" >"$work/dpkg" 2>&1; then
    before=$(snapshot)
    for order in "package_build prefix_install" "prefix_install package_build"; do
        for step in $order; do $step; done
        expect 0 '*' '' -- env DESTDIR="$system" bash "$scripts/uninstall.sh" "$home"
        expect 0 '' '' -- dpkg_in_system --verify tallimo
        diff <(echo "$before") <(snapshot) >"$work/diff" \
            || fail "after $order and the uninstall, the system differs: $(cat "$work/diff")"
    done
    # A prefix install never overwrites a file that it did not put there, such as the package's.
    expect 1 '' '*not put there by install.sh*/usr/bin/tallimo*' -- \
        env DESTDIR="$system" bash "$scripts/install.sh" --from "$build" /usr
    expect 0 '' '' -- dpkg_in_system --verify tallimo
    expect 1 '' '*installed nothing under /opt*' -- env DESTDIR="$system" bash "$scripts/uninstall.sh" /opt
else
    fail "the package does not install into a root of its own: $(cat "$work/dpkg" 2>/dev/null)"
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "installed tree, metadata, icons, manual page, command line and package all check out"

#!/usr/bin/env bash
# The run path: a program built with Tallimo's settings against a library in a temporary folder starts
# from the build tree and once installed, its run path naming that folder and nothing else (no system
# folder, no empty entry); and Tallimo itself, whose libraries all sit in the system's folders, has none.
#   runpath_test.sh <source dir> <build dir of Tallimo>
set -euo pipefail

source=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# run_path <file>: the program's RPATH and RUNPATH, each as "<tag> <folders as written>", so that an
# empty entry (a colon at either end or two together, which makes the loader search the working
# folder) shows.
run_path() {
    readelf -d "$1" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\1 \2/p'
}

mkdir -p "$work/lib"
echo 'extern "C" const char *greeting() { return "hello"; }' >"$work/greeting.cpp"
# With a soname, as every packaged library has, the program names the library and the loader must find it.
c++ -shared -fPIC -Wl,-soname,libgreeting.so.1 -o "$work/lib/libgreeting.so.1" "$work/greeting.cpp"
ln -s libgreeting.so.1 "$work/lib/libgreeting.so"
cmake -S "$source/tests/runpath" -B "$work/build" -DTALLIMO_SOURCE_DIR="$source" \
      -DGREETING_LIBRARY="$work/lib/libgreeting.so" -DCMAKE_INSTALL_PREFIX="$work/prefix" >"$work/log" 2>&1 \
    && cmake --build "$work/build" >>"$work/log" 2>&1 && cmake --install "$work/build" >>"$work/log" 2>&1 \
    || { echo "the check program does not build: $(cat "$work/log")" >&2; exit 1; }

for program in "$work/build/greet" "$work/prefix/bin/greet"; do
    out=$(env -u LD_LIBRARY_PATH "$program" 2>&1) || fail "$program does not start: $out"
    [[ $out == "hello, Qt "* ]] || fail "$program printed: $out"
    got=$(run_path "$program")
    [ "$got" = "RUNPATH $work/lib" ] || fail "$program's run path is not $work/lib alone: ${got:-none}"
done

for program in "$build/src/tallimo"; do
    got=$(run_path "$program")
    [ -z "$got" ] || fail "$program, linked only to libraries in the system's folders, has a run path: $got"
done
DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
got=$(run_path "$work/root/usr/bin/tallimo")
[ -z "$got" ] || fail "the installed tallimo has a run path: $got"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "run paths check out: a library's own folder where it is outside the system's, none otherwise"

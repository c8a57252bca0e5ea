#!/usr/bin/env bash
# firstframe.sh - the program's first painted frame, captured from the screen, at 1x and 2x.
#
# Usage: firstframe.sh [-t TITLE_REGEX] [-s SECONDS] OUT_PREFIX PROGRAM [ARGS...]
#
# Starts PROGRAM on a private Xvfb, once at scale 1 and once with QT_SCALE_FACTOR=2, waits until
# its window (title TITLE_REGEX, default '^Tallimo$') is mapped, lets it paint for SECONDS (default
# 2) and writes what the window shows to OUT_PREFIX-1x.png and OUT_PREFIX-2x.png. With a second
# program's captures beside them, `firstframe.sh -c A B` compares two prefixes pixel for pixel and
# fails when any pixel differs, so a change to start-up can show that the first frame stays as it
# was. Needs Xvfb, xdotool and ImageMagick.
set -euo pipefail
title='^Tallimo$'
wait_s=2
compare_mode=0
while getopts "t:s:ch" o; do
  case $o in
    t) title=$OPTARG ;;
    s) wait_s=$OPTARG ;;
    c) compare_mode=1 ;;
    h) sed -n '2,/^set -euo/p' "$0" | sed '$d;s/^# \{0,1\}//'; exit 0 ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))

if [ "$compare_mode" = 1 ]; then
  [ $# -eq 2 ] || { echo "usage: firstframe.sh -c PREFIX_A PREFIX_B" >&2; exit 2; }
  status=0
  for scale in 1x 2x; do
    a="$1-$scale.png" b="$2-$scale.png"
    differing=$(compare -metric AE "$a" "$b" null: 2>&1 || true)
    echo "$scale: $(identify -format '%wx%h' "$a") against $(identify -format '%wx%h' "$b"), $differing pixels differ"
    [ "$differing" = 0 ] || status=1
  done
  exit $status
fi

[ $# -ge 2 ] || { echo "usage: firstframe.sh [-t TITLE_REGEX] [-s SECONDS] OUT_PREFIX PROGRAM [ARGS...]" >&2; exit 2; }
prefix=$1
shift
out=$(mktemp -d)
xvfb_pid=""
program=""
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$out"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.05; done
[ -s "$out/display" ] || { echo "firstframe.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' < "$out/display")"

for scale in 1 2; do
  QT_SCALE_FACTOR=$scale "$@" >/dev/null 2>&1 &
  program=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "$title" | head -n 1) || {
    echo "firstframe.sh: no window titled $title was mapped" >&2; exit 1; }
  sleep "$wait_s"
  import -window "$window" "$prefix-${scale}x.png"
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=""
  echo "wrote $prefix-${scale}x.png ($(identify -format '%wx%h' "$prefix-${scale}x.png"))"
done

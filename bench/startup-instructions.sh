#!/usr/bin/env bash
# startup-instructions.sh - the instructions a Qt program runs to start, counted by callgrind.
#
# Usage: startup-instructions.sh [-t TITLE_REGEX] [-s SECONDS] PROGRAM [ARGS...]
#
# Starts PROGRAM under valgrind's callgrind on a private Xvfb, waits until a window whose title
# matches TITLE_REGEX (default '^Tallimo$') is mapped, lets it run at least SECONDS more (default
# 4) and until it idles (no processor time used for two seconds: under valgrind on a busy machine
# the first frame can take longer than SECONDS to paint), ends it and prints two counts: the instructions from exec to the start of the event loop (the
# window is built and shown, its map requested) and those of the event loop until the end (the
# first frame is painted, then the program idles). Unlike times, the counts repeat from run to
# run whatever else the machine is doing, so they show what a change to start-up buys.
# Needs Xvfb, xdotool and valgrind. The profiles are left in a temporary folder, named on exit,
# for callgrind_annotate.
set -euo pipefail
title='^Tallimo$'
wait_s=4
while getopts "t:s:h" o; do
  case $o in
    t) title=$OPTARG ;;
    s) wait_s=$OPTARG ;;
    h) sed -n '2,/^set -euo/p' "$0" | sed '$d;s/^# \{0,1\}//'; exit 0 ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: startup-instructions.sh [-t TITLE_REGEX] [-s SECONDS] PROGRAM [ARGS...]" >&2; exit 2; }

out=$(mktemp -d)
xvfb_pid=""
cleanup() { if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi; }
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.05; done
[ -s "$out/display" ] || { echo "startup-instructions.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' < "$out/display")"

valgrind --tool=callgrind --dump-before='QCoreApplication::exec*' --callgrind-out-file="$out/callgrind.out" \
  "$@" >/dev/null 2>"$out/valgrind.log" &
program=$!
if ! timeout 120 xdotool search --sync --onlyvisible --name "$title" >/dev/null; then
  kill "$program" 2>/dev/null || true
  echo "startup-instructions.sh: no window titled $title was mapped" >&2
  exit 1
fi
# The processor time the program has used, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$program/stat" 2>/dev/null || echo 0; }
sleep "$wait_s"
last=$(cpu_ticks) still=0
while [ "$still" -lt 4 ]; do
  sleep 0.5
  now=$(cpu_ticks)
  if [ "$now" = "$last" ]; then still=$((still + 1)); else still=0; last=$now; fi
done
kill -TERM "$program"
wait "$program" 2>/dev/null || true

count() { sed -n 's/^summary: //p' "$1"; }
before=$(count "$out/callgrind.out.1")
loop=$(count "$out/callgrind.out")
awk -v a="$before" -v b="$loop" -v p="$(basename "$1")" 'BEGIN{
  printf "%s: to the event loop %.1f M instructions, event loop %.1f M, total %.1f M\n", p, a/1e6, b/1e6, (a+b)/1e6 }'
echo "profiles: $out/callgrind.out.1 (to the event loop), $out/callgrind.out (event loop)"

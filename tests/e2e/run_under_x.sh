#!/usr/bin/env bash
# Runs one end-to-end test script on a private X server (Xvfb) with the openbox window manager.
# Usage: run_under_x.sh <test script> <program folder> <output folder>
# The script sees PROGRAM_FOLDER, OUT (its output folder, emptied first), E2E_DIR and DISPLAY,
# and may source e2e_lib.sh for helpers. Everything started here is ended when the script ends.
set -u
script=$1
export PROGRAM_FOLDER=$2
export OUT=$3
export E2E_DIR=$(cd "$(dirname "$0")" && pwd)
rm -rf "$OUT" && mkdir -p "$OUT"

display=""
for n in $(seq 90 190); do
  if [ ! -e "/tmp/.X${n}-lock" ] && [ ! -e "/tmp/.X11-unix/X${n}" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox >"$OUT/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 1 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done

export QT_QPA_PLATFORM=xcb
bash "$script"
rc=$?

kill "$wm_pid" 2>/dev/null
kill "$xvfb_pid" 2>/dev/null
wait 2>/dev/null
exit $rc

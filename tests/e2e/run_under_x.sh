#!/usr/bin/env bash
# Runs one end-to-end test script on a private X server (Xvfb) with the openbox window manager.
# Usage: run_under_x.sh <test script> <program folder> <output folder> <test program folder>
# The script sees PROGRAM_FOLDER, OUT (its output folder, emptied first), TEST_PROGRAM_FOLDER (the
# folder of the programs built only for the tests), E2E_DIR and DISPLAY,
# and may source e2e_lib.sh for helpers. Everything started here is ended when the script ends.
set -u
script=$1
export PROGRAM_FOLDER=$2
export OUT=$3
export TEST_PROGRAM_FOLDER=$4
export E2E_DIR=$(cd "$(dirname "$0")" && pwd)
rm -rf "$OUT" && mkdir -p "$OUT"

# Xvfb picks a free display itself and writes its number to the given descriptor, so runs that
# start X servers of their own at the same time never race for one.
displayfile="$OUT/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" >"$OUT/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 $((200 * ${E2E_PATIENCE:-4}))); do [ -s "$displayfile" ] && break; sleep 0.05; done
[ -s "$displayfile" ] || { echo "the X server did not start"; kill "$xvfb_pid" 2>/dev/null; exit 1; }
export DISPLAY=":$(head -n 1 "$displayfile" | tr -d '[:space:]')"
for _ in $(seq 1 $((100 * ${E2E_PATIENCE:-4}))); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox >"$OUT/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is up once the root names its check window ("window id # 0x…"); openbox
# then still reads its theme, which it announces last.
for _ in $(seq 1 $((200 * ${E2E_PATIENCE:-4}))); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #' &&
    xprop -root _OB_THEME 2>/dev/null | grep -q '= "' && break
  sleep 0.05
done

export QT_QPA_PLATFORM=xcb
bash "$script"
rc=$?

kill "$wm_pid" 2>/dev/null
kill "$xvfb_pid" 2>/dev/null
wait 2>/dev/null
exit $rc

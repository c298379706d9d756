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

# own_display <number>: whether every socket listening for that display number belongs to the
# X server this run started ($xvfb_pid), and there is at least one.
own_display() {
  local owners
  owners=$(ss -xlp 2>/dev/null | grep -E "/tmp/\.X11-unix/X$1 " | grep -o 'pid=[0-9]*' | sort -u)
  [ "$owners" = "pid=$xvfb_pid" ]
}

# start_x: starts Xvfb and openbox and waits until the window manager runs on that display; sets
# DISPLAY, xvfb_pid and wm_pid. Xvfb picks a free display itself and writes its number to the
# given descriptor. Fails (returns 1, both ended again) when the server does not answer, another
# server holds a socket of that display, or the window manager does not come up on it.
start_x() {
  local displayfile="$OUT/display" up=0
  rm -f "$displayfile"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" >>"$OUT/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wm_pid=
  for _ in $(seq 1 $((200 * ${E2E_PATIENCE:-4}))); do [ -s "$displayfile" ] && break; sleep 0.05; done
  [ -s "$displayfile" ] || { echo "the X server did not start"; kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid"; return 1; }
  export DISPLAY=":$(head -n 1 "$displayfile" | tr -d '[:space:]')"
  for _ in $(seq 1 $((100 * ${E2E_PATIENCE:-4}))); do xdpyinfo >/dev/null 2>&1 && up=1 && break; sleep 0.05; done
  # The display's socket must be this run's server: when another run's server answers on the
  # same number, the windows, clicks and keys of the two runs would mix.
  if [ "$up" = 1 ] && ! own_display "${DISPLAY#:}"; then
    echo "display $DISPLAY answers from another X server: $(ss -xlp 2>/dev/null | grep "X11-unix/X${DISPLAY#:} ")"
    up=0
  fi
  if [ "$up" = 1 ]; then
    openbox >>"$OUT/openbox.log" 2>&1 &
    wm_pid=$!
    up=0
    # The window manager is up once the root names its check window ("window id # 0x…"); openbox
    # then still reads its theme, which it announces last.
    for _ in $(seq 1 $((200 * ${E2E_PATIENCE:-4}))); do
      kill -0 "$wm_pid" 2>/dev/null || break
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #' &&
        xprop -root _OB_THEME 2>/dev/null | grep -q '= "' && up=1 && break
      sleep 0.05
    done
  fi
  [ "$up" = 1 ] && return 0
  echo "no window manager came up on display $DISPLAY"
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  wait
  return 1
}

started=0
for _ in 1 2 3; do start_x && started=1 && break; done
[ "$started" = 1 ] || { echo "no X server with a window manager could be started"; exit 1; }

export QT_QPA_PLATFORM=xcb
bash "$script"
rc=$?

kill "$wm_pid" 2>/dev/null
kill "$xvfb_pid" 2>/dev/null
wait 2>/dev/null
exit $rc

#!/usr/bin/env bash
# Florivane2 asked to end from outside, as when the desktop session ends: SIGTERM and SIGHUP run
# the normal exit without questions (exit code 0, the settings, the control row and the history
# written, the main file stamped, the Keyvella it started ended). Without an X display the
# program says so and ends with code 1.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

# prepare_main_file: makes the main file plain, with an old program version in the control row
# and no saved history, so that only the exit can bring them back.
prepare_main_file() {
  printf 'SQLite format 3\0' | dd of="$BIN/Florivane.gvb2" bs=1 count=16 conv=notrunc status=none
  sqlite3 "$BIN/Florivane.gvb2" "UPDATE Control SET ProgVer = 'old' WHERE CtrlNum = 1; DROP TABLE IF EXISTS PM_History;" ||
    fail "cannot prepare the main file"
}

make_program_folder "[Config]" "SkipSplash = 1"
trap end_started_programs EXIT

for signal in TERM HUP; do
  prepare_main_file
  sed -i '/^\[Windows\]/,$d; /^Select[A-Za-z]* = /d' "$BIN/Florivane.prefs"
  start_florivane "sig$signal"
  pid=$PID
  pids+=($pid)
  main=$(wait_window "Florivane" 20) || fail "no main window"
  sleep 1
  keyvella=
  if [ "$signal" = TERM ]; then
    # View, Keyvella starts the keyboard, which the exit ends again.
    read -r mx my mw mh < <(client_geometry "$main")
    xdotool mousemove $((mx + 15)) $((my + 9)) sleep 0.2 click 1
    sleep 0.5
    xdotool key Right Right Up Up Up Up Return
    wait_window "Keyvella" 10 >/dev/null || fail "View, Keyvella started no keyboard"
    keyvella=$(pgrep -f "^$BIN/Keyvella Florivane\$" | head -n 1)
    [ -n "$keyvella" ] || fail "no Keyvella process started with the title Florivane"
  fi
  kill -s "$signal" "$pid"
  wait_exit "$pid" 15 || fail "SIG$signal did not end the program"
  [ "$RC" = 0 ] || fail "SIG$signal ended the program with code $RC"
  check_closed_state
  [ "$(main_file_query 'SELECT count(*) FROM PM_History;')" = 201 ] || fail "SIG$signal: the history was not saved"
  if [ -n "$keyvella" ]; then
    for _ in $(seq 1 30); do kill -0 "$keyvella" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$keyvella" 2>/dev/null && fail "the Keyvella that the program started still runs"
  fi
done

# No display: a clear message and exit code 1, for both programs.
for program in Florivane2 Keyvella; do
  env -u DISPLAY "$BIN/$program" >"$OUT/no-display-$program.log" 2>&1 &
  pid=$!
  pids+=($pid)
  wait_exit "$pid" 15 || fail "$program without a display did not end"
  [ "$RC" = 1 ] || fail "$program without a display ended with code $RC"
  grep -q "^$program: cannot open the X display (DISPLAY is not set)" "$OUT/no-display-$program.log" ||
    fail "$program without a display gave no clear message: $(cat "$OUT/no-display-$program.log")"
done
echo "PASS"

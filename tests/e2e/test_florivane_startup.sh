#!/usr/bin/env bash
# Florivane2 on real X windows: it starts on the sample database with the splash and then shows
# the main window titled "Florivane"; a second start shows the already-running message and ends
# with exit code 0 while the first runs on; closing the main window writes the settings and the
# control row and leaves the main file stamped.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

make_program_folder "[Config]" "SkipSplash = 0"
# The plant remembered in the control row is written back at exit.
main_file_query "SELECT 1;" >/dev/null
remembered=$(main_file_query "SELECT Current_PlantName FROM Control WHERE CtrlNum = 1;")

start_florivane first
first=$PID
pids+=($first)
wait_until 5 splash_shown || fail "no splash window appeared"
screenshot splash
main=$(wait_window "Florivane" 20) || fail "no main window"
screenshot main_with_splash
splash_gone() { ! splash_shown; }
wait_until 8 splash_gone || fail "the splash stayed up"
screenshot main

# A second copy: the message, then it ends with code 0; the first runs on.
start_florivane second
second=$PID
pids+=($second)
note=$(wait_window "Florivane 2 notification" 10) || fail "no already-running message"
screenshot already_running
xdotool windowactivate --sync "$note" 2>/dev/null
xdotool key Return
wait_exit "$second" 10 || fail "the second copy did not end"
[ "$RC" = 0 ] || fail "the second copy ended with code $RC"
kill -0 "$first" 2>/dev/null || fail "the first copy ended too"

# Closing the main window ends the program the normal way.
close_window "$main"
wait_exit "$first" 15 || fail "closing the main window did not end the program"
[ "$RC" = 0 ] || fail "the program ended with code $RC"
check_closed_state
[ "$(main_file_query 'SELECT Current_PlantName FROM Control WHERE CtrlNum = 1;')" = "$remembered" ] \
  || fail "the current plant of the control row changed"
echo "PASS"

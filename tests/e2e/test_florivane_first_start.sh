#!/usr/bin/env bash
# Florivane2's first start from the program folder as the build leaves it: the settings file that
# the build placed beside the program opens the sample database at once, with no question, and the
# exit writes into that file; without a settings file anywhere the start asks whether to make one.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

make_program_folder
cp "$PROGRAM_FOLDER/Florivane.prefs" "$BIN/Florivane.prefs" || fail "the build placed no settings file"
start_florivane first
pid=$PID
pids+=($pid)
main=$(wait_window "Florivane" 30) || fail "no window titled Florivane"
read -r mx my mw mh < <(client_geometry "$main")
[ "$mw" -ge 900 ] || fail "the first window is ${mw}x$mh, not the main window: a question came first"
sleep 1
screenshot first_start
close_window "$main"
wait_exit "$pid" 15 || fail "closing the main window did not end the program"
[ "$RC" = 0 ] || fail "the program ended with code $RC"
check_closed_state
[ "$(head -c 3 "$BIN/Florivane.prefs" | od -An -tx1 | tr -d ' ')" = "efbbbf" ] || fail "the settings file lost its byte-order mark"
grep -q '^PlantDataBase = Florivane.gvb2'$'\r''$' "$BIN/Florivane.prefs" || fail "the settings file no longer names the sample database"

# No settings file in the program folder nor the settings folders: the question, answered No,
# ends the program and makes no file.
rm -f "$BIN/Florivane.prefs"
start_florivane missing
pid=$PID
pids+=($pid)
question=$(wait_window "Florivane" 30) || fail "no question for the missing settings file"
read -r qx qy qw qh < <(client_geometry "$question")
[ "$qw" -lt 900 ] || fail "a main window came up without a settings file"
screenshot settings_question
xdotool windowactivate --sync "$question" 2>/dev/null
xdotool key n
wait_exit "$pid" 10 || fail "answering No did not end the program"
[ "$RC" = 0 ] || fail "the program ended with code $RC"
[ ! -e "$BIN/Florivane.prefs" ] || fail "answered No, a settings file was made"
echo "PASS"

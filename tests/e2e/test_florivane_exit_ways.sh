#!/usr/bin/env bash
# Florivane2 on real X windows: Help, About shows the About window, which Return closes; File, Exit
# ends the Keyvella that View, Keyvella started; File, Exit and the Exit button of the button panel end the program
# the same way as the close box: exit code 0, the settings and the control row written, the main
# file stamped.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

# exit_button_y <screenshot>: the screen y of the Exit button's red face icon, the lowest red
# pixels in the icon column of the button panel.
exit_button_y() {
  convert "$1" -crop 30x800+45+100 +repage -depth 8 txt:- |
    awk -F'[ ,:()]+' 'NR>1 { if ($3>150 && $4<90 && $5<90 && $2>m) m=$2 } END{ if (m) print m + 100 - 6 }'
}

# File, Exit: the File menu is the first title of the menu bar, Exit its last item.
make_program_folder "[Config]" "SkipSplash = 1"
start_florivane menu
pid=$PID
pids+=($pid)
main=$(wait_window "Florivane" 20) || fail "no main window"
wait_settled
read -r mx my mw mh < <(client_geometry "$main")

# open_first_menu: clicks the first title of the menu bar and waits until its menu is shown.
open_first_menu() {
  xdotool mousemove $((mx + 15)) $((my + 9)) sleep 0.2 click 1
  read -r menu _ < <(wait_popup Florivane2 "$main" 40)
  [ -n "$menu" ] || fail "the File menu did not open"
}

# On the way, Help, About (the last item of the last title) opens the About window, a dialog
# without minimise or maximise; Return closes it.
open_first_menu
xdotool key Left Up Return
about=$(wait_window "About Marrowick Florivane" 10) || fail "no About window"
wait_settled
screenshot about
dialog_without_boxes "$about" "the About window"
xdotool windowactivate --sync "$about" 2>/dev/null
xdotool key Return
wait_until 5 window_gone "About Marrowick Florivane" || fail "Return did not close the About window"

# View, Keyvella (the fourth item from the end of the third title) starts the keyboard, which the
# exit ends again.
open_first_menu
xdotool key Right Right Up Up Up Up Return
wait_window "Keyvella" 10 >/dev/null || fail "View, Keyvella started no keyboard"
keyvella=$(pgrep -f "^$BIN/Keyvella Florivane\$" | head -n 1)
[ -n "$keyvella" ] || fail "no Keyvella process started with the title Florivane"

xdotool windowactivate --sync "$main" 2>/dev/null
wait_until 5 window_active "$main" || fail "the main window did not become active again"
open_first_menu
wait_settled
screenshot file_menu
xdotool key Up Return
wait_exit "$pid" 15 || fail "File, Exit did not end the program"
[ "$RC" = 0 ] || fail "File, Exit ended the program with code $RC"
check_closed_state
wait_until 3 process_ended "$keyvella" || fail "the Keyvella that the program started still runs"

# The Exit button.
start_florivane button
pid=$PID
pids+=($pid)
main=$(wait_window "Florivane" 20) || fail "no main window"
wait_settled
screenshot before_exit_button
read -r mx my mw mh < <(client_geometry "$main")
y=$(exit_button_y "$OUT/before_exit_button.png")
[ -n "$y" ] || fail "the Exit button was not found on the screen"
xdotool mousemove $((mx + 38)) "$y" sleep 0.2 click 1
wait_exit "$pid" 15 || fail "the Exit button did not end the program"
[ "$RC" = 0 ] || fail "the Exit button ended the program with code $RC"
check_closed_state
echo "PASS"

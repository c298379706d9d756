#!/usr/bin/env bash
# Florivane2 with SkipSplash = 1 shows no splash, and with MenuPanel = 0 starts with the button
# panel collapsed; with a missing main database the splash closes before the browse-or-end
# question, which is a dialog without minimise or maximise, and answered No the program ends with exit code 0 before any main window.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

# No splash.
make_program_folder "[Config]" "SkipSplash = 1" "MenuPanel = 0"
start_florivane nosplash
pid=$PID
pids+=($pid)
# main_or_splash: fails the script on a splash; succeeds once the main window is shown.
main_or_splash() {
  splash_shown && fail "a splash window was shown with SkipSplash = 1"
  window_shown "Florivane"
}
wait_until 10 main_or_splash || fail "no main window"
main=$(shown_window_id "Florivane")
screenshot no_splash
# With MenuPanel = 0 the button panel starts collapsed: none of its red button faces shows.
wait_settled
screenshot collapsed_panel
red=$(convert "$OUT/collapsed_panel.png" -crop 30x800+45+100 +repage -depth 8 txt:- |
      awk -F'[ ,:()]+' 'NR>1 && $3>150 && $4<90 && $5<90 {n++} END{print n+0}')
[ "$red" = 0 ] || fail "the button panel is not collapsed with MenuPanel = 0"

close_window "$main"
wait_exit "$pid" 15 || fail "closing the main window did not end the program"
[ "$RC" = 0 ] || fail "the program ended with code $RC"

# A missing main database, answered No: the program ends with code 0 and shows no main window.
# The splash is closed before the question, so it never hides it.
rm -rf "$OUT/bin" "$OUT/run"
make_program_folder "[Files]" "PlantDataBase = missing.gvb2" "[Config]" "SkipSplash = 0"
start_florivane missing
pid=$PID
pids+=($pid)
question=$(wait_window "Florivane Error" 15) || fail "no browse-or-end question"
screenshot browse_or_end
dialog_without_boxes "$question" "the browse-or-end question"
splash_shown && fail "the splash is still up over the question"
xdotool search --onlyvisible --name '^Florivane$' >/dev/null 2>&1 && fail "a main window was shown"
xdotool windowactivate --sync "$question" 2>/dev/null
xdotool key n
wait_exit "$pid" 10 || fail "answering No did not end the program"
[ "$RC" = 0 ] || fail "the program ended with code $RC"
echo "PASS"

#!/usr/bin/env bash
# The commands of the main window on real X windows: a click on the File title opens the File
# menu (screenshot); the View menu hides and shows the toolbar and the status bar again, moving
# the button panel and the work area; the Keyvella command brings an open window titled
# "Keyvella" to the front and starts nothing, starts the program file "Keyvella" of the program
# folder with the one argument "Florivane" when no such window is open, and shows the
# "Florivane Error" warning when that file is missing.
set -u
source "$E2E_DIR/e2e_lib.sh"

folder="$OUT/program"         # a program folder of the test's own
log="$OUT/commands.log"
err="$OUT/commands.err"
marker="$OUT/keyvella-started"
target_program="$TEST_PROGRAM_FOLDER/keyvella_target"
mkdir -p "$folder"
cp "$TEST_PROGRAM_FOLDER/commands_window" "$folder/"

# field <name>: the first value after <name> on the last line of the log ("menu" lines only).
field() { grep '^menu ' "$log" | tail -n 1 | awk -v k="$1" '{ for (i = 1; i < NF; i++) if ($i == k) { print $(i + 1); exit } }'; }
# field2 <name>: the second value after <name>.
field2() { grep '^menu ' "$log" | tail -n 1 | awk -v k="$1" '{ for (i = 1; i < NF; i++) if ($i == k) { print $(i + 2); exit } }'; }
lines() { grep -c '^menu ' "$log"; }
# more_lines_than <count>: whether the log holds more "menu" lines than that.
more_lines_than() { [ "$(lines)" -gt "$1" ]; }

"$folder/commands_window" "$PROGRAM_FOLDER/Florivane.gvb2" >"$log" 2>"$OUT/commands.err" &
pids+=($!)
wid=$(wait_window "Florivane" 20) || fail "the main window did not appear"
wait_line '^ready'
grep -q '^database 1$' "$log" || fail "the sample database did not open"
wait_settled
X=$(xwininfo -id "$wid" | awk '/Absolute upper-left X/{print $NF}')
Y=$(xwininfo -id "$wid" | awk '/Absolute upper-left Y/{print $NF}')
toolbar=$(field toolbar)
statusbar=$(field statusbar)
panel_height=$(field2 panel)
[ "$toolbar" -gt 0 ] || fail "the toolbar has no height at the start"
[ "$statusbar" -gt 0 ] || fail "the status bar has no height at the start"
[ "$(field panel)" = "$toolbar" ] || fail "the button panel does not start under the toolbar"
[ "$(field checks)" = 1 ] && [ "$(field2 checks)" = 1 ] || fail "the bar items are not checked at the start"
screenshot start

# 1. The File menu opens on a click on its title, at the left end of the menu bar.
xdotool mousemove $((X + 15)) $((Y + 10)) click 1
read -r menu _ < <(wait_popup commands_window "$wid" 40)
[ -n "$menu" ] || fail "no menu appeared under the File title"
wait_settled
screenshot file-menu
before=$(convert "$OUT/start.png" -crop 200x300+"$X"+$((Y + 24)) +repage -format '%#' info:)
after=$(convert "$OUT/file-menu.png" -crop 200x300+"$X"+$((Y + 24)) +repage -format '%#' info:)
[ "$before" != "$after" ] || fail "no menu appeared under the File title"
xdotool key Escape Escape
menu_closed() { ! is_viewable "$menu"; }
wait_until 5 menu_closed || fail "Escape did not close the File menu"

# view_command <downs> [nowait]: opens the View menu from the File title (its first item is
# selected there), moves down and chooses the item; waits for the command's line in the log
# unless told not to (a command that shows a modal box logs once the box is closed).
view_command() {
  local count
  count=$(lines)
  xdotool mousemove $((X + 15)) $((Y + 10)) click 1
  read -r menu _ < <(wait_popup commands_window "$wid" 40)
  [ -n "$menu" ] || fail "the File menu did not open"
  xdotool key Right Right
  wait_settled
  for _ in $(seq 1 "$1"); do xdotool key Down; done
  xdotool key Return
  [ "${2:-}" = nowait ] && return 0
  wait_until 5 more_lines_than "$count" || fail "the View menu item $1 raised nothing"
}

# 2. Toolbar hidden and shown again (View: the seventh item); the content moves up and back.
view_command 6
grep '^menu ' "$log" | tail -n 1 | grep -q '^menu 108 ' || fail "the Toolbar item did not raise 108"
[ "$(field toolbar)" = 0 ] || fail "the toolbar height is $(field toolbar) once hidden"
[ "$(field panel)" = 0 ] || fail "the button panel stays at $(field panel) without the toolbar"
[ "$(field work)" = 0 ] || fail "the work area stays at $(field work) without the toolbar"
[ "$(field2 panel)" = $((panel_height + toolbar)) ] || fail "the button panel did not grow by the toolbar's height"
[ "$(field checks)" = 0 ] || fail "the Toolbar item is still checked"
wait_settled
screenshot toolbar-hidden
view_command 6
[ "$(field toolbar)" = "$toolbar" ] || fail "the toolbar did not come back"
[ "$(field panel)" = "$toolbar" ] || fail "the button panel did not move down again"
[ "$(field checks)" = 1 ] || fail "the Toolbar item is not checked again"

# 3. Status bar hidden and shown again (the eighth item); the content takes its room.
view_command 7
grep '^menu ' "$log" | tail -n 1 | grep -q '^menu 109 ' || fail "the Status bar item did not raise 109"
[ "$(field statusbar)" = 0 ] || fail "the status bar height is $(field statusbar) once hidden"
[ "$(field2 work)" = $((panel_height + statusbar)) ] || fail "the work area did not grow by the status bar's height"
[ "$(field2 checks)" = 0 ] || fail "the Status bar item is still checked"
wait_settled
screenshot statusbar-hidden
view_command 7
[ "$(field statusbar)" = "$statusbar" ] || fail "the status bar did not come back"
[ "$(field2 work)" = "$panel_height" ] || fail "the work area did not give the status bar its room again"
[ "$(field2 checks)" = 1 ] || fail "the Status bar item is not checked again"
screenshot bars-back

# 4. A window titled "Keyvella" is open: the command brings it forward and starts nothing, even
# though a Keyvella file is there.
printf '#!/bin/sh\nprintf "%%s\\n" "$#" "$@" > "%s"\nexec sleep 60\n' "$marker" >"$folder/Keyvella"
chmod +x "$folder/Keyvella"
"$target_program" "Keyvella" "$OUT/target.txt" >"$OUT/target.log" 2>&1 &
target=$!
pids+=($target)
kv=$(wait_window "Keyvella" 10) || fail "the test window did not appear"
xdotool windowactivate --sync "$wid" 2>/dev/null
wait_until 5 window_active "$wid" || fail "the main window could not be activated"
view_command 4
grep '^menu ' "$log" | tail -n 1 | grep -q '^menu 16 ' || fail "the Keyvella item did not raise 16"
wait_until 5 window_active "$kv" || fail "the Keyvella window was not brought to the front"
[ ! -e "$marker" ] || fail "a second Keyvella was started although one is open"
[ "$(field companion)" = 0 ] || fail "a companion process is kept although none was started"
screenshot keyvella-found

# 5. No such window: the program file is started with the one argument "Florivane".
kill "$target"
wait_until 5 process_ended "$target" || fail "the test window did not end"
wait_until 5 window_gone "Keyvella" || fail "the test window stayed on the screen"
xdotool windowactivate --sync "$wid" 2>/dev/null
wait_until 5 window_active "$wid" || fail "the main window could not be activated"
view_command 4
wait_until 5 file_written "$marker" || fail "Keyvella was not started"
[ "$(cat "$marker")" = "$(printf '1\nFlorivane')" ] || fail "Keyvella got the arguments: $(tr '\n' ' ' <"$marker")"
companion=$(field companion)
[ "$companion" -gt 0 ] || fail "the started Keyvella is not kept"
pids+=("$companion")
tr '\0' ' ' <"/proc/$companion/cmdline" | grep -q "sleep 60" || fail "the kept process is not the started Keyvella"

# 6. No window and no file: the warning titled "Florivane Error".
rm -f "$folder/Keyvella"
view_command 4 nowait
box=$(wait_window "Florivane Error" 10) || fail "no warning for a missing Keyvella"
wait_settled
screenshot keyvella-missing
xdotool windowactivate --sync "$box" 2>/dev/null
xdotool key Return
wait_until 5 window_gone "Florivane Error" || fail "the warning did not close"
exit 0

#!/usr/bin/env bash
# Keyvella's start and its window's life on real X windows: without a notification area
# "/noshow" still shows the window and Escape keeps it; with one, "/noshow" starts hidden and a
# click on the icon shows it; the close box only hides; with no target a key only copies its
# character; a target that has gone shows the "Error" box; the About box is a dialog without
# minimise or maximise.
set -u
source "$E2E_DIR/e2e_lib.sh"

target_program="$TEST_PROGRAM_FOLDER/keyvella_target"

# find_keyvella: the id of the Keyvella window, shown or hidden ("" before it was ever shown).
find_keyvella() { xdotool search --all --class --name '^Keyvella$' 2>/dev/null | head -n 1; }

# 1. No notification area: "/noshow" is overruled and Escape does not hide the window.
"$PROGRAM_FOLDER/Keyvella" /noshow >"$OUT/keyvella1.log" 2>&1 &
first=$!
pids+=($first)
kv=$(wait_window "Keyvella") || fail "without a notification area /noshow left the window unreachable"
xdotool windowactivate --sync "$kv" 2>/dev/null
wait_until 5 window_active "$kv" || fail "Keyvella did not become active"
xdotool key Escape
wait_settled
is_viewable "$kv" || fail "without a notification area Escape hid the window"
xdotool key shift+Escape
wait_until 5 process_ended "$first" || fail "Shift+Escape did not end Keyvella"

# 2. With a notification area: "/noshow" starts hidden, a click on the icon shows the window.
start_tray

"$PROGRAM_FOLDER/Keyvella" /NOSHOW keyset=10 >"$OUT/keyvella2.log" 2>&1 &
second=$!
pids+=($second)
icon=$(wait_tray_icon) || fail "no icon in the notification area"
wait_settled
kv=$(find_keyvella)
[ -z "$kv" ] || is_hidden "$kv" || fail "/noshow showed the window"
read -r ix iy iw ih < <(client_geometry "$icon")
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) sleep 0.2 click 1
kv=$(wait_window "Keyvella" 5) || fail "a click on the icon did not show the window"

# 3. The close box (the window manager's close) only hides; the program goes on.
xdotool windowactivate --sync "$kv" 2>/dev/null
wait_until 5 window_active "$kv" || fail "Keyvella did not become active"
xdotool key alt+F4
wait_until 5 is_hidden "$kv" || fail "the close box did not hide the window"
kill -0 "$second" 2>/dev/null || fail "the close box ended Keyvella"
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) sleep 0.2 click 1
wait_until 5 is_viewable "$kv" || fail "the icon did not show the window again"
wait_settled

# 4. No target chosen: a key puts its character on the clipboard only.
"$target_program" "Plain Window" "$OUT/plain.txt" >"$OUT/plain.log" 2>&1 &
plain=$!
pids+=($plain)
wait_window "Plain Window" >/dev/null || fail "no test window"
wait_settled
read -r kx ky kw kh < <(client_geometry "$kv")
xdotool mousemove $((kx + 12)) $((ky + 36)) sleep 0.1 click 1
wait_until 5 clipboard_holds "α" || fail "the clipboard holds '$(xclip -o -selection clipboard 2>/dev/null)', not 'α'"
# Asked for its text, the test window writes the file (empty when nothing was typed into it).
kill -USR1 "$plain"
wait_until 5 test -e "$OUT/plain.txt" || fail "the test window did not write its text"
[ ! -s "$OUT/plain.txt" ] || fail "copy only typed '$(cat "$OUT/plain.txt")' into another window"

# 5. The refresh button lists the test window; once it has gone, a key shows the "Error" box.
xdotool mousemove $((kx + 318 + 10)) $((ky + kh - 22 + 10)) sleep 0.1 click 1
wait_settled
xdotool mousemove $((kx + 115 + 100)) $((ky + kh - 22 + 10)) sleep 0.1 click 1
wait_settled
xdotool key Down Return
wait_settled
screenshot target_chosen
kill -TERM "$plain"
wait "$plain" 2>/dev/null
wait_until 5 window_gone "Plain Window" || fail "the test window stayed after it ended"
xdotool mousemove $((kx + 12)) $((ky + 12)) sleep 0.1 click 1
error=$(wait_window "Error" 5) || fail "no Error box for a target that has gone"
screenshot error_box
xdotool windowactivate --sync "$error" 2>/dev/null
xdotool key Return
wait_until 5 window_gone "Error" || fail "Return did not close the Error box"
wait_until 5 clipboard_holds "Α" ||
  fail "after the Error box the clipboard holds '$(xclip -o -selection clipboard 2>/dev/null)', not 'Α'"

# 6. "on top" follows its box (the toolkit may give the window a new X id on each change).
# above_state <window>: whether the window manager keeps the window above the others.
above_state() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE; }
on_top() {
  local w
  w=$(wait_window "Keyvella" 3) || return 1
  above_state "$w"
}
not_on_top() {
  local w
  w=$(wait_window "Keyvella" 3) || return 1
  ! above_state "$w"
}
read -r kx ky kw kh < <(client_geometry "$kv")
on_top || fail "Keyvella does not start on top"
xdotool mousemove $((kx + 5 + 7)) $((ky + kh - 20 + 8)) sleep 0.1 click 1
wait_until 3 not_on_top || fail "clearing 'on top' kept the window on top"
wait_settled
xdotool mousemove $((kx + 5 + 7)) $((ky + kh - 20 + 8)) sleep 0.1 click 1
wait_until 3 on_top || fail "checking 'on top' did not put the window on top again"
kv=$(wait_window "Keyvella") || fail "the window is gone after 'on top' changed"

# 7. A right click on the window's own surface (a blank key place) opens the tray menu.
xdotool mousemove $((kx + 14 * 24 + 12)) $((ky + 12)) sleep 0.1 click 3
read -r menu mx my mw mh < <(wait_popup Keyvella "$kv" 100 200)
[ -n "$menu" ] || fail "a right click on the window did not open the tray menu"
screenshot window_menu
# Its About item opens the About box: a dialog without minimise or maximise, closed by Return.
xdotool key Down Down Down Return
about=$(wait_window "About Keyvella" 10) || fail "the tray menu's About item showed no About box"
dialog_without_boxes "$about" "the About box"
xdotool windowactivate --sync "$about" 2>/dev/null
xdotool key Return
wait_until 5 bash -c "! xdotool search --onlyvisible --name '^About Keyvella\$' >/dev/null 2>&1" ||
  fail "Return did not close the About box"

# 8. Asked to end (as the plant database does when it exits), the program ends cleanly.
kill -TERM "$second"
wait_until 5 process_ended "$second" || fail "Keyvella did not end on SIGTERM"
wait "$second"
rc=$?
[ "$rc" = 0 ] || fail "Keyvella ended with code $rc on SIGTERM"
has_tray_icon && fail "the notification-area icon stayed after the end"
echo "PASS"

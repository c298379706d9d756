#!/usr/bin/env bash
# Keyvella on real X windows: started with a key set and the title of an open window, it selects
# that window as its target; clicking three Greek keys types them into the window's text field
# (none of them is on the keyboard layout) and leaves the last on the clipboard; Escape hides the
# window and the notification-area menu's "Show" brings it back; the symbol panel opens.
set -u
source "$E2E_DIR/e2e_lib.sh"

target_program="$TEST_PROGRAM_FOLDER/keyvella_target"
[ -x "$PROGRAM_FOLDER/Keyvella" ] || fail "no Keyvella in $PROGRAM_FOLDER"
[ -x "$target_program" ] || fail "no test window program at $target_program"

# frame_geometry <window>: prints "x y width height" of the window with its frame on the screen.
# The window manager sets the frame's extents once it has framed the window.
has_frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '; }
frame_geometry() {
  local l t r b
  wait_until 5 has_frame_extents "$1" || fail "the window manager gave window $1 no frame extents"
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr ',' ' ')
  read -r x y w h < <(client_geometry "$1")
  echo $((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))
}

# work_area: prints "right bottom" of the desktop's work area.
work_area() {
  xprop -root _NET_WORKAREA | sed 's/.*= //; s/,/ /g' | awk '{print $1 + $3, $2 + $4}'
}

# click_at <x> <y>: one left click at a screen point.
click_at() {
  xdotool mousemove "$1" "$2" sleep 0.1 click 1
}

# frame_at <x> <y> / client_at <x> <y>: whether Keyvella's frame / inner area stands at that point.
frame_at() { [ "$(frame_geometry "$kv" | cut -d' ' -f1,2)" = "$1 $2" ]; }
client_at() { [ "$(client_geometry "$kv" | cut -d' ' -f1,2)" = "$1 $2" ]; }
# frame_ends_at <right> <bottom>: whether Keyvella's frame ends at that point.
frame_ends_at() {
  local x y w h
  read -r x y w h < <(frame_geometry "$kv")
  [ $((x + w)) = "$1" ] && [ $((y + h)) = "$2" ]
}
# inner_height_is <pixels>: whether Keyvella's inner area is that high.
inner_height_is() { [ "$(client_geometry "$kv" | cut -d' ' -f4)" = "$1" ]; }

# A notification area at the bottom right of the screen.
start_tray

# The target window with its text field.
"$target_program" "Target Window" "$OUT/target.txt" >"$OUT/target.log" 2>&1 &
target_pid=$!
pids+=($target_pid)
target=$(wait_window "Target Window") || fail "no target window"

# Keyvella with the Armenian key set and the target's title.
"$PROGRAM_FOLDER/Keyvella" keyset=12 "Target Window" >"$OUT/keyvella.log" 2>&1 &
keyvella_pid=$!
pids+=($keyvella_pid)
kv=$(wait_window "Keyvella") || fail "no Keyvella window"
wait_settled

read -r kx ky kw kh < <(client_geometry "$kv")
echo "Keyvella inner area: $kx $ky $kw $kh"
[ "$kw" = 457 ] || fail "Keyvella's inner width is $kw, not 457"
[ "$kh" = 151 ] || fail "Keyvella's inner height is $kh, not 151 (the Armenian key set)"
xprop -id "$kv" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "Keyvella is not kept on top"
screenshot armenian

# Placed in the bottom-right corner of the work area (above the notification area).
read -r wr wb < <(work_area)
read -r fx fy fw fh < <(frame_geometry "$kv")
echo "work area ends at $wr,$wb; Keyvella's frame: $fx $fy $fw $fh"
[ $((fx + fw)) = "$wr" ] && [ $((fy + fh)) = "$wb" ] || fail "Keyvella is not in the bottom-right corner"

# Moved near the top-left corner it snaps into it; near one edge only it stays.
xdotool windowmove "$kv" 14 20
wait_until 3 frame_at 1 0
read -r fx fy fw fh < <(frame_geometry "$kv")
echo "after a move to 14,20: $fx $fy"
[ "$fx" = 1 ] && [ "$fy" = 0 ] || fail "Keyvella did not snap into the top-left corner ($fx, $fy)"
xdotool windowmove "$kv" 10 300
wait_until 3 client_at 10 300
wait_settled
read -r cx cy cw ch < <(client_geometry "$kv")
echo "after a move to 10,300: $cx $cy"
[ "$cx" = 10 ] && [ "$cy" = 300 ] || fail "Keyvella moved away from the left edge ($cx, $cy)"
xdotool windowmove "$kv" $((wr - fw - 10)) $((wb - fh))
wait_until 3 frame_ends_at "$wr" "$wb"
read -r fx fy fw fh < <(frame_geometry "$kv")
[ $((fx + fw)) = "$wr" ] && [ $((fy + fh)) = "$wb" ] || fail "Keyvella did not snap back into the bottom-right corner"
read -r kx ky kw kh < <(client_geometry "$kv")

# Change to the Greek key set through the key-set menu (Ctrl+Up; Greek is its tenth item).
xdotool windowactivate --sync "$kv" 2>/dev/null
xdotool key ctrl+Up
read -r menu mx my mw mh < <(wait_popup Keyvella "$kv" 200)
[ -n "$menu" ] || fail "Ctrl+Up did not open the key-set menu"
read -r kx ky kw kh < <(client_geometry "$kv")
echo "key-set menu at $mx,$my; key-set icon at $((kx + 372)),$((ky + kh - 22))"
[ "$mx" = $((kx + 372 - 285)) ] && [ "$my" = $((ky + kh - 22 - 260)) ] \
  || fail "the key-set menu does not open 285 left of and 260 above the key-set icon"
screenshot keyset_menu
xdotool key Down Down Down Down Down Down Down Down Down Down Return
wait_until 3 inner_height_is 124
wait_settled
read -r kx ky kw kh < <(client_geometry "$kv")
[ "$kh" = 124 ] || fail "after choosing Greek the inner height is $kh, not 124"
screenshot greek

# Click alpha (row 2, first key), capital Omega (row 3, 16th key) and final sigma (row 4, 7th key).
# Each key is typed once the one before it has reached the clipboard.
click_at $((kx + 12)) $((ky + 24 + 12))
wait_until 5 clipboard_holds "α" || fail "the alpha key did not reach the clipboard"
click_at $((kx + 15 * 24 + 12)) $((ky + 51 + 12))
wait_until 5 clipboard_holds "Ω" || fail "the Omega key did not reach the clipboard"
click_at $((kx + 6 * 24 + 12)) $((ky + 75 + 12))
wait_until 5 clipboard_holds "ς" || fail "the final sigma key did not reach the clipboard"

kill -USR1 "$target_pid"
wait_until 5 test -s "$OUT/target.txt" || fail "the test window wrote no text"
typed=$(cat "$OUT/target.txt")
echo "typed into the target: '$typed'"
[ "$typed" = "αΩς" ] || fail "the target holds '$typed', not 'αΩς'"

clip=$(xclip -o -selection clipboard 2>/dev/null)
echo "clipboard: '$clip'"
[ "$clip" = "ς" ] || fail "the clipboard holds '$clip', not 'ς'"

# Escape hides the window.
xdotool windowactivate --sync "$kv" 2>/dev/null
wait_until 5 window_active "$kv" || fail "Keyvella did not become active"
xdotool key Escape
wait_until 5 is_hidden "$kv" || fail "Escape did not hide the window"
kill -0 "$keyvella_pid" 2>/dev/null || fail "Keyvella ended on Escape"

# The notification-area icon's menu: "Show" brings the window back.
icon=$(wait_tray_icon) || fail "no icon in the notification area"
read -r ix iy iw ih < <(client_geometry "$icon")
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) sleep 0.2 click 3
read -r menu mx my mw mh < <(wait_popup Keyvella "$kv" 100)
[ -n "$menu" ] || fail "the notification-area icon's menu did not open"
screenshot tray_menu
# "Show" is the menu's second item (the first, "Close", is disabled while the window is hidden);
# items of the menu font (Tahoma 8 points) are 17 pixels high below a 3-pixel edge.
click_at $((mx + 30)) $((my + 3 + 17 + 8))
wait_until 5 is_viewable "$kv" || fail "the tray menu's Show did not bring the window back"
wait_settled

# The symbol panel, opened with the "more" button.
read -r kx ky kw kh < <(client_geometry "$kv")
click_at $((kx + 422 + 17)) $((ky + kh - 22 + 10))
wait_until 3 inner_height_is 199
wait_settled
read -r kx ky kw kh < <(client_geometry "$kv")
[ "$kh" = 199 ] || fail "with the symbol panel the inner height is $kh, not 199"
import -window "$kv" "$OUT/keyvella_symbol_panel.png"
screenshot symbol_panel

# Shift+Escape ends the program.
xdotool windowactivate --sync "$kv" 2>/dev/null
xdotool key shift+Escape
wait_until 5 process_ended "$keyvella_pid" || fail "Shift+Escape did not end Keyvella"
echo "PASS"

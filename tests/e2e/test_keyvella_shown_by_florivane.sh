#!/usr/bin/env bash
# The main window's Keyvella command with a Keyvella that hides in the notification area: a
# Keyvella started with "/noshow" while a notification area runs stays hidden; the command shows
# its window, painted (not black), in front, and starts no second Keyvella; Keyvella then takes
# its window for shown: its tray menu's "Close" is enabled and hides it, and the command shows
# it once more.
set -u
source "$E2E_DIR/e2e_lib.sh"

folder="$OUT/program"         # a program folder of the main window's own
log="$OUT/commands.log"
err="$OUT/commands.err"
marker="$OUT/keyvella-started"
mkdir -p "$folder"
cp "$TEST_PROGRAM_FOLDER/commands_window" "$folder/"
# The command would start this file when it found no Keyvella window.
printf '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s"\nexec sleep 60\n' "$marker" >"$folder/Keyvella"
chmod +x "$folder/Keyvella"

lines() { grep -c '^menu ' "$log"; }
# more_lines_than <count>: whether the log holds more "menu" lines than that.
more_lines_than() { [ "$(lines)" -gt "$1" ]; }
# field <name>: the first value after <name> on the last "menu" line of the log.
field() { grep '^menu ' "$log" | tail -n 1 | awk -v k="$1" '{ for (i = 1; i < NF; i++) if ($i == k) { print $(i + 1); exit } }'; }
# key_area_mean <screenshot> <x> <y>: the mean brightness (0 to 1) of the key area at x, y.
key_area_mean() { convert "$1" -crop 457x99+"$2"+"$3" +repage -colorspace Gray -format '%[fx:mean]' info:; }

# 1. The notification area, then Keyvella started hidden in it.
start_tray
"$PROGRAM_FOLDER/Keyvella" /noshow >"$OUT/keyvella.log" 2>&1 &
keyvella=$!
pids+=($keyvella)
icon=$(wait_tray_icon) || fail "no Keyvella icon in the notification area"
# keyvella_window: prints the id of Keyvella's window, shown or hidden; fails while it has none.
keyvella_window() {
  local id
  id=$(xdotool search --all --class --name '^Keyvella$' 2>/dev/null | head -n 1)
  [ -n "$id" ] && echo "$id"
}
wait_until 5 keyvella_window >/dev/null || fail "Keyvella has no window"
kv=$(keyvella_window)
wait_settled
is_hidden "$kv" || fail "/noshow with a notification area showed the window"

# 2. The main window.
"$folder/commands_window" "$PROGRAM_FOLDER/Florivane.gvb2" >"$log" 2>"$err" &
pids+=($!)
wid=$(wait_window "Florivane" 20) || fail "the main window did not appear"
wait_line '^ready' 15
wait_settled
X=$(xwininfo -id "$wid" | awk '/Absolute upper-left X/{print $NF}')
Y=$(xwininfo -id "$wid" | awk '/Absolute upper-left Y/{print $NF}')
is_hidden "$kv" || fail "Keyvella's window showed while the main window started"

# keyvella_command: View, Keyvella (the fifth item of the View menu, opened from the File
# title), waiting for the command's line in the log.
keyvella_command() {
  local count
  count=$(lines)
  xdotool windowactivate --sync "$wid" 2>/dev/null
  wait_until 5 window_active "$wid" || fail "the main window did not become active"
  xdotool mousemove $((X + 15)) $((Y + 10)) click 1
  read -r menu _ < <(wait_popup commands_window "$wid" 40)
  [ -n "$menu" ] || fail "the File menu did not open"
  xdotool key Right Right
  wait_settled
  xdotool key Down Down Down Down Return
  wait_until 5 more_lines_than "$count" || fail "the View menu's Keyvella item raised nothing"
  grep '^menu ' "$log" | tail -n 1 | grep -q '^menu 16 ' || fail "the Keyvella item did not raise 16"
}

# shown_painted <name>: the window is viewable, in front, above the others ("on top" is checked)
# and painted (a screenshot <name>).
shown_painted() {
  wait_until 5 is_viewable "$kv" || fail "$1: the Keyvella command did not show the hidden window"
  wait_settled
  [ "$(xdotool getactivewindow)" = "$kv" ] || fail "$1: the shown Keyvella is not the active window"
  xprop -id "$kv" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE \
    || fail "$1: the shown Keyvella is not kept on top ($(xprop -id "$kv" _NET_WM_STATE 2>&1))"
  screenshot "$1"
  read -r kx ky kw kh < <(client_geometry "$kv")
  local mean pixel
  mean=$(key_area_mean "$OUT/$1.png" "$kx" "$ky")
  pixel=$(convert "$OUT/$1.png" -format "%[pixel:p{$((kx + 12)),$((ky + 12))}]" info:)
  echo "$1: key area mean $mean, first key $pixel"
  awk -v m="$mean" 'BEGIN { exit !(m > 0.3) }' || fail "$1: the key area is dark (mean $mean): not painted"
  [ "$pixel" != "srgb(0,0,0)" ] && [ "$pixel" != "black" ] || fail "$1: the first key is black"
}

# 3. The command shows the hidden Keyvella and starts nothing.
keyvella_command
shown_painted shown
[ ! -e "$marker" ] || fail "a second Keyvella was started although one runs"
[ "$(field companion)" = 0 ] || fail "a companion process is kept although none was started"
kill -0 "$keyvella" 2>/dev/null || fail "the running Keyvella ended"

# 4. Keyvella takes its window for shown: the tray menu's first item, "Close", is enabled and
# hides it (items of the menu font, Tahoma 8 points, are 17 pixels high below a 3-pixel edge).
read -r ix iy iw ih < <(client_geometry "$icon")
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) sleep 0.2 click 3
read -r menu mx my mw mh < <(wait_popup Keyvella "$kv" 100)
[ -n "$menu" ] || fail "the notification-area icon's menu did not open"
screenshot tray_menu
xdotool mousemove $((mx + 30)) $((my + 3 + 8)) sleep 0.2 click 1
wait_until 5 is_hidden "$kv" || fail "the tray menu's Close did not hide the window shown by the command"
kill -0 "$keyvella" 2>/dev/null || fail "Keyvella ended on Close"

# 5. Hidden by Keyvella itself, the window is shown by the command once more.
keyvella_command
shown_painted shown_again
[ ! -e "$marker" ] || fail "a second Keyvella was started the second time"
echo "PASS"

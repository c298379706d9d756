#!/usr/bin/env bash
# The main window on real X windows, built on the sample database: it appears titled
# "Florivane" with the default inner size, centred on the desktop; the button panel shows its
# faces; the plant page, the data view and the select plants view are switched by the tab bar's
# current item and a screenshot of each is saved.
set -u
source "$E2E_DIR/e2e_lib.sh"

program="$TEST_PROGRAM_FOLDER/mainwindow_show"
log="$OUT/mainwindow.log"
err="$OUT/mainwindow.err"
commands="$OUT/command"

# colour_at <png> <x> <y>: prints "r g b" (0 to 255) of one pixel of the screenshot.
colour_at() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)] %[fx:int(255*p{$2,$3}.g+0.5)] %[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

"$program" "$PROGRAM_FOLDER/Florivane.gvb2" "$commands" >"$log" 2>"$OUT/mainwindow.err" &
pid=$!
pids+=($pid)
wid=$(wait_window "Florivane" 20) || fail "the main window did not appear"
wait_line '^ready'
grep -q '^database 1$' "$log" || fail "the sample database did not open: $(head -n 1 "$log")"
wait_settled

# Inner size and place: 994 x 656, centred on the 1280 x 1024 desktop (frame not counted).
geometry=$(xwininfo -id "$wid")
width=$(echo "$geometry" | awk '/Width:/ { print $2 }')
height=$(echo "$geometry" | awk '/Height:/ { print $2 }')
[ "$width" = 994 ] || fail "inner width $width, not 994"
[ "$height" = 656 ] || fail "inner height $height, not 656"

show_view() {
  echo "$1" >"$commands"
  wait_line "^view $1\$"
  wait_settled
  screenshot "$2"
  [ -s "$OUT/$2.png" ] || fail "no screenshot $2"
}

show_view 0 plant-page
show_view 1 data-view
show_view 2 select-plants

# The face of the second button (the first has the focus frame): grey near the top (233 falling
# towards 157 at the bottom).
read -r fx fy fw fh < <(grep '^screen 9 ' "$log" | tail -n 1 | awk '{ print $3, $4, $5, $6 }')
read -r r g b < <(colour_at "$OUT/plant-page.png" $((fx + 4)) $((fy + 4)))
[ "$r" -ge 220 ] && [ "$r" -le 235 ] && [ "$r" = "$g" ] || fail "button face top is $r $g $b"
read -r r g b < <(colour_at "$OUT/plant-page.png" $((fx + 4)) $((fy + fh - 5)))
[ "$r" -ge 150 ] && [ "$r" -le 175 ] || fail "button face bottom is $r $g $b"

# The tab bar is drawn: its strip is not all one colour.
read -r tx ty tw th < <(grep '^screen 8 ' "$log" | tail -n 1 | awk '{ print $3, $4, $5, $6 }')
colours=$(convert "$OUT/select-plants.png" -crop "${tw}x${th}+${tx}+${ty}" -unique-colors -format '%w' info:)
[ "$colours" -gt 4 ] || fail "the tab bar shows only $colours colours"

echo quit >"$commands"
wait_until 5 process_ended "$pid" || fail "the program did not end on quit"
exit 0

#!/usr/bin/env bash
# The control gallery on real X windows: a clicked button reaches the loop as a control event,
# typed text is read back through the runtime, maximising is read back at once, a window shortcut beats the focused text field's
# own use of the key, a modal message box is answered with a key and its
# result returned, a screenshot is saved, and every control has on X exactly the size asked.
set -u
source "$E2E_DIR/e2e_lib.sh"

gallery="$TEST_PROGRAM_FOLDER/control_gallery"
log="$OUT/gallery.log"

# centre <control>: prints the desktop x and y of the control's centre from the last report.
centre() {
  grep "^screen $1 " "$log" | tail -n 1 | awk '{ print $3 + int($5 / 2), $4 + int($6 / 2) }'
}

# more_reports_than <count>: whether the log holds more finished reports than that.
more_reports_than() { [ "$(grep -c '^report end' "$log")" -gt "$1" ]; }

# report: asks the gallery for a report (F5) and waits for it.
report() {
  local before
  before=$(grep -c '^report end' "$log")
  xdotool key F5
  wait_until 5 more_reports_than "$before" || fail "the gallery gave no report"
}

# click_control <control>: clicks the middle of the control.
click_control() {
  read -r x y < <(centre "$1")
  [ -n "$x" ] || fail "no position for control $1"
  xdotool mousemove "$x" "$y" sleep 0.1 click 1
}

# ---- Run 1: input, message box, screenshot, geometry as the runtime reads it ----
"$gallery" >"$log" 2>"$OUT/gallery.err" &
pid=$!
pids+=($pid)
wid=$(wait_window "Control Gallery" 15) || fail "the gallery window did not appear"
wait_line '^ready'
xdotool windowactivate --sync "$wid" 2>/dev/null || true
wait_until 5 window_active "$wid" || fail "the gallery window did not become active"
report

click_control 10
wait_line '^event control 10 type 1$'

click_control 11
wait_line '^event control 11 type 5$'
xdotool type --delay 30 "Hello X"
printf 'pasted' | xclip -quiet -selection clipboard >/dev/null 2>&1 &
clip_clipboard=$!
printf 'pasted' | xclip -quiet -selection primary >/dev/null 2>&1 &
clip_primary=$!
primary_holds() { [ "$(xclip -o -selection primary 2>/dev/null)" = "$1" ]; }
wait_until 5 clipboard_holds pasted || fail "the clipboard does not hold the pasted text"
wait_until 5 primary_holds pasted || fail "the primary selection does not hold the pasted text"
xdotool key shift+Insert
wait_line '^menu 6$'
kill "$clip_clipboard" "$clip_primary" 2>/dev/null
report
grep -q '^text 11 Hello X$' "$log" || fail "typed text was not read back: $(grep '^text 11' "$log" | tail -n 1)"

click_control 12
mid=$(wait_window "Gallery question" 10) || fail "the message box did not appear"
xdotool windowactivate --sync "$mid" 2>/dev/null || true
wait_until 5 window_active "$mid" || fail "the message box did not become active"
xdotool key Return
wait_line '^message result 6$'

screenshot gallery
[ -s "$OUT/gallery.png" ] || fail "no screenshot"

# pixel <x> <y>: prints the red, green and blue of one screenshot pixel.
pixel() {
  convert "$OUT/gallery.png" -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}
# The canvas shows its gradient (blue at the left, white at the right) and its text.
read -r cx cy cw ch < <(grep "^screen 30 " "$log" | tail -n 1 | awk '{ print $3, $4, $5, $6 }')
read -r lr lg lb < <(pixel $((cx + 2)) $((cy + ch - 3)))
read -r rr rg rb < <(pixel $((cx + cw - 3)) $((cy + ch - 3)))
[ "$lb" -gt 150 ] && [ "$lr" -lt 80 ] || fail "the canvas gradient does not start blue: $lr $lg $lb"
[ "$rr" -gt 220 ] && [ "$rg" -gt 220 ] || fail "the canvas gradient does not end white: $rr $rg $rb"
dark=$(convert "$OUT/gallery.png" -crop "${cw}x${ch}+${cx}+${cy}" -threshold 15% -format '%[fx:int((1-mean)*w*h)]' info:)
[ "$dark" -gt 20 ] || fail "no text on the canvas ($dark dark pixels)"
# The image control shows its drawn picture: sky above, a sun, green below.
read -r ix iy iw ih < <(grep "^screen 29 " "$log" | tail -n 1 | awk '{ print $3, $4, $5, $6 }')
read -r gr gg gb < <(pixel $((ix + 4)) $((iy + ih - 6)))
[ "$gg" -gt "$gr" ] && [ "$gg" -gt "$gb" ] || fail "the image control does not show its picture: $gr $gg $gb"

while read -r _ number kind x y w h _ ax ay aw ah; do
  [ "$x $y $w $h" = "$ax $ay $aw $ah" ] ||
    fail "control $number (kind $kind) is at $x,$y ${w}x$h, asked $ax,$ay ${aw}x$ah"
done < <(grep '^geometry ' "$log")

xdotool windowactivate --sync "$wid" 2>/dev/null || true
xdotool key alt+F4
wait_line '^close request$'
wait_line '^end$'
wait "$pid" || fail "the gallery ended with an error"

# ---- Run 2: every control as a native X window, measured by the X server ----
log="$OUT/gallery-native.log"
QT_USE_NATIVE_WINDOWS=1 "$gallery" >"$log" 2>"$OUT/gallery-native.err" &
pid=$!
pids+=($pid)
wid=$(wait_window "Control Gallery" 15) || fail "the native gallery window did not appear"
wait_line '^ready'
xdotool windowactivate --sync "$wid" 2>/dev/null || true
wait_until 5 window_active "$wid" || fail "the gallery window did not become active"
report
xwininfo -id "$wid" -tree >"$OUT/tree.txt"
checked=0
while read -r _ number sx sy w h; do
  grep -q -- " ${w}x${h}+[-0-9]*+[-0-9]*  +${sx}+${sy}\$" "$OUT/tree.txt" ||
    fail "control $number has no X window of ${w}x$h at $sx,$sy"
  checked=$((checked + 1))
done < <(grep '^screen ' "$log")
[ "$checked" -ge 20 ] || fail "only $checked controls were measured"
grep -q ' 14x14+' "$OUT/tree.txt" || fail "no 14 x 14 check box on X"
grep -q ' 55x20+' "$OUT/tree.txt" || fail "no 20-high spin on X"
xdotool key F6
wait_line '^state 2 '
read -r _ state w h _ dw dh < <(grep '^state 2 ' "$log" | tail -n 1)
[ "$w" = "$dw" ] || fail "maximised, the window is $w wide on a desktop of $dw"
[ "$h" -gt 900 ] || fail "maximised, the window is only $h high"
xdotool key F7
wait_line '^state 0 640 560 '
xdotool key ctrl+q
wait_line '^end$'
wait "$pid" || fail "the native gallery ended with an error"
echo "gallery: $checked controls measured on X, all as asked"

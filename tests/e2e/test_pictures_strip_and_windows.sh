#!/usr/bin/env bash
# Pictures on real X windows: Florivane2 opens on the sample database at Tagetes patula, whose
# photographs show as thumbnails in the strip; a click on the first opens its picture window,
# fitted to the desktop; Ctrl+Down and Ctrl+Up zoom it (its size read with xdotool); its pop-up
# menu opens the picture details window; closing it and the program keeps its place in the
# settings. A second program builds the same main window and reports the status bar's picture
# count and a PNG put on the X clipboard by xclip, taken as a pasted picture and stored as a JPEG.
# Screenshots of the strip, the picture window and the details window.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

make_program_folder "[Config]" "SkipSplash = 1" "Toolbar = 1" "Statusbar = 1" "StartTab = 0"
remember_plant "Tagetes patula"

# inner_width <window id>: the inner width of the window.
inner_width() { read -r _ _ w _ < <(client_geometry "$1"); echo "$w"; }
# width_is <window id> <width>: whether the window is that wide inside.
width_is() { [ "$(inner_width "$1")" = "$2" ]; }

start_florivane pictures
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window"
wait_settled
read -r WX WY WW WH < <(client_geometry "$main")
screenshot strip

# The marigold's red petals mark its thumbnails in the strip, which lies in the lower part of the
# window; the left-most red lies in the first thumbnail, whose picture spans the strip's first row
# at mid-height.
top=$((WY + WH * 55 / 100))
read -r bw bh bx by < <(convert "$OUT/strip.png" -crop "${WW}x$((WY + WH - top))+${WX}+${top}" +repage \
  -fx 'r > 0.6 && g < 0.3 && b < 0.3 ? 1 : 0' -format '%@' info: | tr 'x+' '   ')
[ -n "${bw:-}" ] && [ "$bw" -gt 40 ] || fail "no thumbnail of the marigold in the strip (box '${bw:-}')"
xdotool mousemove $((WX + bx + 5)) $((top + by + bh / 2)) click 1
picture=$(wait_window "Tagetes patula" 15) || fail "the click on the thumbnail opened no picture window"
transient_for "$picture" "$main" "the picture window"
# 2560 x 1600 on the 1280 x 1024 desktop: 1280 - 12 wide, 792 high, and the caption below.
wait_until 5 width_is "$picture" 1268 || fail "the picture window is $(inner_width "$picture") wide, not 1268"
read -r _ _ _ ph < <(client_geometry "$picture")
[ "$ph" = $((792 + 18)) ] || fail "the picture window is $ph high, not 810"
wait_settled
screenshot picture_window

xdotool windowactivate --sync "$picture" 2>/dev/null
wait_until 5 window_active "$picture" || fail "the picture window did not become active"
xdotool key ctrl+Down
wait_until 5 width_is "$picture" 1012 || fail "zooming out left the window $(inner_width "$picture") wide, not 1012"
xdotool key ctrl+Up
wait_until 5 width_is "$picture" 1268 || fail "zooming in left the window $(inner_width "$picture") wide, not 1268"

# The picture window's pop-up menu: its fourth item opens the details window.
read -r px py pw ph < <(client_geometry "$picture")
xdotool mousemove $((px + pw / 2)) $((py + ph / 2)) click 3
read -r menu _ < <(wait_popup Florivane2 "$picture" 60 400)
[ -n "${menu:-}" ] || fail "no pop-up menu over the picture window"
xdotool key Down Down Down Down Return
details=$(wait_window "Picture Details" 15) || fail "no picture details window"
transient_for "$details" "$main" "the picture details window"
wait_settled
screenshot details_window
close_window "$details"
wait_until 5 window_gone "Picture Details" || fail "the details window did not close"

close_window "$picture"
wait_until 5 window_gone "Tagetes patula" || fail "the picture window did not close"
close_window "$main"
wait_exit "$PID" 30 || fail "Florivane2 did not end"
[ "$RC" = 0 ] || fail "Florivane2 ended with $RC"
grep -q $'^PicWinX = -*[0-9][0-9]*\r$' "$BIN/Florivane.prefs" || fail "the first picture window's place was not kept"

# The status bar counts the pictures of all libraries; a PNG on the X clipboard is pasted as a JPEG.
convert -size 300x200 gradient:orange-purple "$OUT/clip.png"
xclip -selection clipboard -t image/png -i "$OUT/clip.png" &
pids+=($!)
wait_until 5 sh -c 'xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -q image/png' || fail "xclip offers no PNG"
"$TEST_PROGRAM_FOLDER/pictures_probe" "$PROGRAM_FOLDER/Florivane.gvb2" "Tagetes patula" >"$OUT/probe.log" 2>"$OUT/probe.err" \
  || fail "the probe failed: $(cat "$OUT/probe.err")"
grep -qx 'database 1' "$OUT/probe.log" || fail "the probe did not open the sample"
grep -qx 'status pictures: 4' "$OUT/probe.log" || fail "status bar: $(grep '^status' "$OUT/probe.log")"
grep -qx 'thumbnails 2' "$OUT/probe.log" || fail "$(grep '^thumbnails' "$OUT/probe.log")"
pasted=$(sed -n 's/^pasted //p' "$OUT/probe.log")
[ -n "$pasted" ] && [ "$pasted" != none ] || fail "the clipboard's PNG was not pasted"
[ "$(identify -format '%m %wx%h' "$pasted")" = "JPEG 300x200" ] || fail "the pasted picture is $(identify -format '%m %wx%h' "$pasted")"
rm -f "$pasted"
echo "pictures: all checks passed"

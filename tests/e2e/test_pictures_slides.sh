#!/usr/bin/env bash
# The slide show on real X windows: three pictures of library 1 of the sample database (two made
# here and the marigold's photograph). The View menu starts the show, whose window covers the
# screen (xwininfo) with its control window inside it; N and B step, each step changing the
# screen; auto-play runs forward at the fastest speed and stops on the last slide; Escape closes
# the show and the main window is back; a second show asks for no close box on its control window
# and closes by the box that openbox draws anyway. Then the picture find window finds the green picture by
# "Viola" and the sample's marigold by "Tagetes". Screenshots of the show with its control window
# and of both finds.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

make_program_folder "[Config]" "SkipSplash = 1" "Toolbar = 1" "Statusbar = 1" "StartTab = 0"

# Two more pictures in library 1, named to lie before and after the marigold in name order.
convert -size 400x300 xc:'rgb(0,0,255)' "$OUT/blue.png"
convert -size 300x200 xc:'rgb(0,255,0)' "$OUT/green.png"
plain=$OUT/plain.sqlite
unstamp_copy "$BIN/Florivane.gvb2" "$plain"
for row in "Acer griseum|blue|400|300" "Viola odorata|green|300|200"; do
  IFS='|' read -r name colour w h <<<"$row"
  sql_query "$plain" "INSERT INTO PictureLib1 (Name, picwidth, picheight, filesize, path, Caption, Upd, [When])
      VALUES (:name, $w, $h, length(readfile(:file)), :file, :name, 1, datetime('now'));
    INSERT INTO PicBlob1 (Counter, Picture) VALUES (last_insert_rowid(), readfile(:file));" \
    name "$name" file "$OUT/$colour.png" || fail "the pictures were not stored"
done
restamp "$plain"
cp "$plain" "$BIN/Florivane.gvb2"

start_florivane slides
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window"
wait_settled

# pixel_at <x> <y>: the colour of the screen at that place as "r,g,b".
pixel_at() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n '2s/^[^(]*(\([0-9,]*\)).*/\1/p'; }
# slide_colour_is <x> <y> <r,g,b>: whether the screen shows that colour there.
slide_colour_is() { [ "$(pixel_at "$1" "$2")" = "$3" ]; }

# The View menu's fourth item, "Picture Slide Show".
xdotool windowactivate --sync "$main" 2>/dev/null
read -r WX WY _ _ < <(client_geometry "$main")
click_in 78 6
read -r menu _ < <(wait_popup Florivane2 "$main" 100 250)
[ -n "${menu:-}" ] || fail "the View menu did not open"
click_in 110 77
show=$(wait_window "Florivane Slide Show" 15) || fail "the View menu started no slide show"
control=$(wait_window "Slide Show" 15) || fail "no control window of the show"
transient_for "$show" "$main" "the slide show"
transient_for "$control" "$show" "the slide show's control window"
wait_settled

read -r SW SH < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
read -r _ _ w h < <(client_geometry "$show")
[ "$w" = "$SW" ] && [ "$h" = "$SH" ] || fail "the show is ${w}x$h on a ${SW}x$SH screen"
read -r cx cy cw ch < <(client_geometry "$control")
[ $((cx + cw)) -le "$SW" ] && [ $((cy + ch)) -le "$SH" ] || fail "the control window lies outside the show"
screenshot show_first

# The first slide (Acer griseum, 400 x 300 blue) is centred with room for name and caption:
# x = (W - 400 - 100) / 2, y = (H - 300 - 80) / 2.
fx=$(((SW - 500) / 2 + 200)); fy=$(((SH - 380) / 2 + 150))
wait_until 5 slide_colour_is "$fx" "$fy" "0,0,255" || fail "the first slide is not the blue picture ($(pixel_at "$fx" "$fy"))"

xdotool windowactivate --sync "$show" 2>/dev/null
before=$(screen_sum)
xdotool key n
wait_until 5 sh -c "[ \"\$(import -window root rgb:- 2>/dev/null | md5sum)\" != '$before' ]" || fail "N did not step"
wait_settled
screenshot show_second
xdotool key b
wait_until 5 slide_colour_is "$fx" "$fy" "0,0,255" || fail "B did not step back to the blue picture"

# Auto-play forward at the fastest speed: the speed bar takes End, the run button a click.
# The green picture (300 x 200) is the last slide; the show stays on it.
xdotool mousemove $((cx + 200)) $((cy + 65)) click 1
xdotool key End
xdotool mousemove $((cx + 118)) $((cy + 14)) click 1
gx=$(((SW - 400) / 2 + 150)); gy=$(((SH - 280) / 2 + 100))
wait_until 15 slide_colour_is "$gx" "$gy" "0,255,0" || fail "auto-play did not reach the last slide"
# Once the screen settles the stop face shows and the last slide stays.
wait_settled
screenshot show_last
slide_colour_is "$gx" "$gy" "0,255,0" || fail "auto-play went past the last slide"

xdotool windowactivate --sync "$show" 2>/dev/null
xdotool key Escape
wait_until 10 window_gone "Florivane Slide Show" || fail "Escape did not close the show"

# The control window asks for no close box (its Motif functions lack the close bit). A window
# manager that draws one anyway (openbox keeps it on every framed window) gets the show closed
# by it, as by the window's Close button: a click on the box at the right end of the title bar.
xdotool windowactivate --sync "$main" 2>/dev/null
click_in 78 6
read -r menu _ < <(wait_popup Florivane2 "$main" 100 250)
[ -n "${menu:-}" ] || fail "the View menu did not open again"
click_in 110 77
show=$(wait_window "Florivane Slide Show" 15) || fail "the slide show did not start again"
control=$(wait_window "Slide Show" 15) || fail "no control window of the second show"
read -r _ functions _ < <(xprop -id "$control" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
[ -n "${functions:-}" ] && [ $((functions & 32)) = 0 ] ||
  fail "the control window asks for a close function: $(xprop -id "$control" _MOTIF_WM_HINTS)"
wait_until 5 closable "$control"
read -r left right top _ < <(xprop -id "$control" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
read -r cx cy cw ch < <(client_geometry "$control")
wait_settled
screenshot control_frame
convert "$OUT/control_frame.png" -crop "$((cw + left + right))x$((ch + top + 2))+$((cx - left))+$((cy - top))" \
  "$OUT/control_frame_crop.png"
xdotool mousemove $((cx + cw + right - 10)) $((cy - top / 2)) click 1
wait_until 10 window_gone "Florivane Slide Show" || fail "the control window's close box did not close the show"
wait_until 5 window_gone "Slide Show" || fail "the control window stayed after its close box"

# The picture find window on the maintenance view of library 1 (Activity, "Maintain Pictures";
# then Ctrl+F): "Viola" shows the green picture, "Tagetes" the marigold's photograph with its orange flowers.
# share_of <png> <fx test>: the share of the screen's pixels that pass the test.
share_of() { convert "$1" -fx "$2 ? 1 : 0" -format '%[fx:mean>0.002?1:0]' info:; }
xdotool windowactivate --sync "$main" 2>/dev/null
click_in 120 6
read -r menu _ < <(wait_popup Florivane2 "$main" 200 300)
[ -n "${menu:-}" ] || fail "the Activity menu did not open"
click_in 155 137
wait_settled
xdotool key ctrl+f
finder=$(wait_window "Find Picture Record" 15) || fail "Ctrl+F on the maintenance view opened no picture find window"
transient_for "$finder" "$main" "the picture find window"
wait_until 5 window_active "$finder" || fail "the picture find window is not active"
xdotool type "Viola"
xdotool key Return
wait_settled
screenshot find_viola
[ "$(share_of "$OUT/find_viola.png" 'g > 0.9 && r < 0.1 && b < 0.1')" = 1 ] || fail "the find for Viola did not show the green picture"
xdotool key ctrl+a
xdotool type "Tagetes"
xdotool key Return
wait_settled
screenshot find_tagetes
[ "$(share_of "$OUT/find_tagetes.png" 'g > 0.9 && r < 0.1 && b < 0.1')" = 0 ] || fail "the green picture is still shown"
[ "$(share_of "$OUT/find_tagetes.png" 'r > 0.8 && g > 0.4 && g < 0.8 && b < 0.3')" = 1 ] || fail "the find for Tagetes did not show the marigold"
xdotool key alt+c
wait_until 5 window_gone "Find Picture Record" || fail "Alt+C did not hide the picture find window"

close_window "$main"
wait_exit "$PID" 30 || fail "Florivane2 did not end"
[ "$RC" = 0 ] || fail "Florivane2 ended with $RC"
echo "slides: all checks passed"

#!/usr/bin/env bash
# The main window's layout on real X windows: resized with xdotool to a larger and a smaller
# size and maximised, the splitter bars and the side panel follow the window (the vertical bar
# stays at x 710 of the work area, the second bar goes down with the window's height, the side
# panel reaches the right edge); a smaller window scrolls. Bar 7 and bar 5 dragged with the
# mouse move and keep their new positions after an exit and a new start. Screenshots of each step.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

# greys <png> <geometry>: the red values of the pixels of a one-pixel-wide or -high strip, in order.
greys() {
  convert "$1" -crop "$2" +repage -depth 8 txt:- | sed -n 's/^[^(]*(\([0-9]*\),.*/\1/p'
}

# bar_at <png> <geometry> <origin>: where a resting splitter bar crosses the strip: the offset of
# its dark edge (105), four faces (240) and its shadow edge (160), plus <origin>; empty when none.
bar_at() {
  greys "$1" "$2" | awk -v o="$3" '{ v[NR] = $1 }
    END { for (i = 1; i + 5 <= NR; i++)
            if (v[i] == 105 && v[i+1] == 240 && v[i+4] == 240 && v[i+5] == 160) { print i - 1 + o; exit } }'
}

# measure <name>: a screenshot <name>, then WX WY WW WH (the window's inner area), AX AY (the
# corner of the work area's inner area on the screen, inside its 2-pixel edge), V (x of bar 7),
# H1 and H2 (y of bars 5 and 6) in the work area; empty for a bar out of sight.
measure() {
  wait_settled
  screenshot "$1"
  read -r WX WY WW WH < <(client_geometry "$main")
  # The work area starts right of the 80-pixel button panel; its top is the first row of the
  # work area's colour (220) under the toolbar in the column just right of the panel's edge.
  local top
  top=$(greys "$OUT/$1.png" "1x300+$((WX + 90))+$WY" | awk '$1 == 220 { print NR - 1; exit }')
  AX=$((WX + 82)); AY=$((WY + top))
  V=$(bar_at "$OUT/$1.png" "$((WW - 82))x1+$AX+$((AY + 200))" 0)
  H1=$(bar_at "$OUT/$1.png" "1x$((WH - top))+$((AX + 300))+$AY" 0)
  local second=""
  [ -n "$H1" ] && second=$(bar_at "$OUT/$1.png" "1x$((WH - top - H1 - 6))+$((AX + 300))+$((AY + H1 + 6))" $((H1 + 6)))
  H2=$second
  echo "$1: window $WW x $WH, work area at $AX,$AY, bars V=$V H1=$H1 H2=$H2" >>"$OUT/measures.txt"
}

# sized <width> <height>: whether the main window's inner area has that size.
sized() { [ "$(client_geometry "$main" | cut -d' ' -f3,4)" = "$1 $2" ]; }
# wider_than <width>: whether the main window's inner area is wider than that.
wider_than() { [ "$(client_geometry "$main" | cut -d' ' -f3)" -gt "$1" ]; }
narrower_than() { ! wider_than "$1"; }

make_program_folder "[Config]" "SkipSplash = 1" "[Windows]" "WinMax = 0"
start_florivane first
pids+=($PID)
first=$PID
main=$(wait_window "Florivane" 20) || fail "no main window"

# 1. The default window: 994 x 656, bars at 710 and 390, bar 6 near the bottom.
measure default
[ "$WW" = 994 ] && [ "$WH" = 656 ] || fail "the window opened $WW x $WH"
[ "$V" = 710 ] || fail "bar 7 stands at $V, not 710"
[ "$H1" = 390 ] || fail "bar 5 stands at $H1, not 390"
[ -n "$H2" ] || fail "bar 6 is not in sight"
default_h2=$H2

# 2. Larger: bar 7 stays, bar 6 goes down by the added height, the side panel (190 grey) reaches
# the right edge.
xdotool windowsize "$main" 1150 780
wait_until 5 sized 1150 780
measure larger
[ "$WW" = 1150 ] && [ "$WH" = 780 ] || fail "windowsize gave $WW x $WH"
[ "$V" = 710 ] || fail "bar 7 moved to $V"
[ "$H1" = 390 ] || fail "bar 5 moved to $H1"
[ "$H2" = $((default_h2 + 124)) ] || fail "bar 6 at $H2, not $((default_h2 + 124))"
side=$(greys "$OUT/larger.png" "1x1+$((WX + WW - 12))+$((AY + 200))")
[ "$side" = 190 ] || fail "the side panel does not reach the right edge (grey $side)"

# 3. Smaller than the layout needs: the work area scrolls, bar 5 stays at 390 and bar 6 is out of
# sight below; the visible part shows no bar 7 (it lies right of the view).
xdotool windowsize "$main" 780 520
wait_until 5 sized 780 520
measure smaller
[ "$WW" = 780 ] && [ "$WH" = 520 ] || fail "windowsize gave $WW x $WH"
[ "$H1" = 390 ] || fail "bar 5 at $H1 in the small window"
[ -z "$H2" ] || fail "bar 6 at $H2 is in sight in a window too small for it"

# 4. Maximised (a double click on the title bar): the bars follow the new size.
xdotool mousemove $((WX + 300)) $((WY - 10)) sleep 0.2 click --repeat 2 --delay 80 1
wait_until 5 wider_than 1200
measure maximised
[ "$WW" -gt 1200 ] || fail "the window did not maximise ($WW x $WH)"
[ "$V" = 710 ] || fail "bar 7 at $V when maximised"
[ -n "$H2" ] || fail "bar 6 is not in sight when maximised"
[ "$H2" -gt "$default_h2" ] || fail "bar 6 did not go down when maximised"
side=$(greys "$OUT/maximised.png" "1x1+$((WX + WW - 12))+$((AY + 200))")
[ "$side" = 190 ] || fail "the side panel does not reach the right edge when maximised (grey $side)"
# The three fixed views through the tab bar on the maximised window: the forms stretch with the
# page; the plant page has the thumbnail strip (grey 210) under bar 5, select plants the bottom
# panel (grey 200) with bar 6 lying on bar 5.
strip=$(greys "$OUT/maximised.png" "1x1+$((AX + 300))+$((AY + H1 + 20))")
[ "$strip" = 210 ] || fail "no thumbnail strip under bar 5 on the plant page (grey $strip)"
xdotool mousemove $((AX + 150)) $((AY + 14)) sleep 0.2 click 1
measure maximised_data_view
xdotool mousemove $((AX + 250)) $((AY + 14)) sleep 0.2 click 1
measure maximised_select_plants
[ -z "$H2" ] || fail "bar 6 at $H2 apart from bar 5 on the select plants view"
panel=$(greys "$OUT/maximised_select_plants.png" "1x1+$((AX + 300))+$((AY + H1 + 20))")
[ "$panel" = 200 ] || fail "the bottom panel is not under bar 5 on the select plants view (grey $panel)"
page() { convert "$OUT/$1.png" -crop "700x300+$((AX + 2))+$((AY + 30))" +repage -format '%#' info:; }
[ "$(page maximised)" != "$(page maximised_data_view)" ] || fail "the data view tab did not change the page"
[ "$(page maximised_data_view)" != "$(page maximised_select_plants)" ] || fail "the select plants tab did not change the page"
xdotool mousemove $((AX + 50)) $((AY + 14)) sleep 0.2 click 1
measure maximised_plant_page
[ "$(page maximised)" = "$(page maximised_plant_page)" ] || fail "the plant page did not come back as it was"

xdotool mousemove $((WX + 300)) $((WY + 5)) sleep 0.2
wid_y=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/{print $NF}')
xdotool mousemove $((WX + 300)) $((wid_y - 10)) sleep 0.2 click --repeat 2 --delay 80 1
wait_until 5 narrower_than 1200 || fail "a double click on the title bar did not restore the window"
xdotool windowsize "$main" 994 656
wait_until 5 sized 994 656
measure restored
[ "$WW" = 994 ] || fail "the window did not come back to 994 wide"

# 5. Drag bar 7 by 100 to the right and bar 5 by 40 down.
y=$((AY + 200))
xdotool mousemove $((AX + V + 3)) $y sleep 0.2 mousedown 1 sleep 0.1
for step in 25 50 75 100; do xdotool mousemove $((AX + V + 3 + step)) $y sleep 0.05; done
xdotool mouseup 1
measure dragged_v
[ "$V" = 810 ] || fail "bar 7 dragged by 100 stands at $V, not 810"
x=$((AX + 300))
xdotool mousemove $x $((AY + H1 + 3)) sleep 0.2 mousedown 1 sleep 0.1
for step in 10 20 30 40; do xdotool mousemove $x $((AY + 390 + 3 + step)) sleep 0.05; done
xdotool mouseup 1
measure dragged_h1
[ "$H1" = 430 ] || fail "bar 5 dragged by 40 stands at $H1, not 430"
[ "$V" = 810 ] || fail "bar 7 moved to $V with bar 5"

# A drag to the left beyond the limit stops at 710.
xdotool mousemove $((AX + V + 3)) $y sleep 0.2 mousedown 1 sleep 0.1
for step in 100 200 300; do xdotool mousemove $((AX + V + 3 - step)) $y sleep 0.05; done
xdotool mousemove $((AX + V + 3 - 50)) $y sleep 0.05 mouseup 1
measure dragged_back
[ "$V" = 760 ] || fail "bar 7 dragged back by 50 stands at $V, not 760"

# 6. Exit and a new start: the bars stand where they were left.
close_window "$main"
wait_exit "$first" 15 || fail "the program did not end"
grep -q $'^MainSplitV = 760\r$' "$BIN/Florivane.prefs" || fail "MainSplitV = 760 was not saved"
grep -q $'^MainSplitH1-0 = 430\r$' "$BIN/Florivane.prefs" || fail "MainSplitH1-0 = 430 was not saved"
start_florivane second
pids+=($PID)
main=$(wait_window "Florivane" 20) || fail "no main window at the second start"
measure second_start
[ "$V" = 760 ] || fail "bar 7 stands at $V after a new start, not 760"
[ "$H1" = 430 ] || fail "bar 5 stands at $H1 after a new start, not 430"
cat "$OUT/measures.txt"
echo "PASS"

#!/usr/bin/env bash
# The tab bar on real X windows: four tabs with images, the first current; the pointer moved
# with xdotool hovers the third (the bar reports it and draws it lighter than a plain tab); a
# click on the second reaches the program's loop as the bar's change event with that tab current;
# screenshots are saved.
set -u
source "$E2E_DIR/e2e_lib.sh"

program="$TEST_PROGRAM_FOLDER/tabbar_window"
log="$OUT/tabbar.log"

# more_reports_than <count>: whether the log holds more reports (their "hover" lines) than that.
more_reports_than() { [ "$(grep -c '^hover ' "$log")" -gt "$1" ]; }

# report: asks the program for a report (F5) and waits for it.
report() {
  local before
  before=$(grep -c '^hover ' "$log")
  xdotool key F5
  wait_until 5 more_reports_than "$before" || fail "the tab bar window gave no report"
}

# tab_centre <index>: prints the desktop x and y of the tab's centre from the last report.
tab_centre() {
  grep "^tab $1 " "$log" | tail -n 1 | awk '{ print $3 + int($5 / 2), $4 + int($6 / 2) }'
}

# grey_at <png> <x> <y>: prints the green channel (0 to 255) of one pixel of the screenshot.
grey_at() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.g+0.5)]" info:
}

"$program" >"$log" 2>"$OUT/tabbar.err" &
pid=$!
pids+=($pid)
wid=$(wait_window "Tab Bar Test" 15) || fail "the tab bar window did not appear"
wait_line '^ready'
xdotool windowactivate --sync "$wid" 2>/dev/null || true
wait_until 5 window_active "$wid" || fail "the tab bar window did not become active"
report
[ "$(grep -c '^tab ' "$log")" -eq 4 ] || fail "the bar does not hold four tabs"

read -r hx hy < <(tab_centre 2)
xdotool mousemove "$hx" "$hy"
wait_settled
report
grep -q '^hover 2$' <(grep '^hover ' "$log" | tail -n 1) || fail "the third tab is not hovered: $(grep '^hover ' "$log" | tail -n 1)"
screenshot tabbar-hover
[ -s "$OUT/tabbar-hover.png" ] || fail "no screenshot"

# The hovered tab's face is the plain face lighter by the hover step, at the same depth.
read -r px py < <(tab_centre 3)
row=$((hy + 4))
hovered=$(grey_at "$OUT/tabbar-hover.png" "$((hx + 30))" "$row")
plain=$(grey_at "$OUT/tabbar-hover.png" "$((px + 30))" "$row")
[ "$hovered" -gt "$plain" ] || fail "the hovered tab ($hovered) is not lighter than a plain one ($plain)"

read -r cx cy < <(tab_centre 1)
xdotool mousemove "$cx" "$cy" sleep 0.1 click 1
wait_line '^change 11 current 11$'
[ "$(grep -c '^change ' "$log")" -eq 1 ] || fail "one click gave $(grep -c '^change ' "$log") change events"
wait_settled
screenshot tabbar-clicked

xdotool key ctrl+q
wait_line '^end$'
wait "$pid" || fail "the tab bar window ended with an error"
echo "tab bar: hover drawn ($hovered over $plain), click reported as change of tab 1"

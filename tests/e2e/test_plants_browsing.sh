#!/usr/bin/env bash
# Browsing plants on real X windows: Florivane2 opens on the sample database at the plant that the
# control row remembers; the toolbar's next and previous buttons (clicked with xdotool) change the
# plant page; a right click on the page's labels and values opens its pop-up menu; screenshots
# of a plant on the plant page and on the data view; closing the window writes the plant shown
# back into the control row and keeps the history in PM_History.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

make_program_folder "[Config]" "SkipSplash = 1" "Toolbar = 1" "Statusbar = 1" "StartTab = 0"

# plant_at <offset>: the name of the plant <offset> places after Acer griseum in SortName order.
plant_at() {
  main_file_query "SELECT Name FROM Plant_Master WHERE SortName >= 'acer griseum' ORDER BY SortName
                   LIMIT 1 OFFSET CAST(:offset AS INTEGER);" offset "$1"
}

# find_icon <screenshot> <icon png> <x> <y> <w> <h>: prints the centre "x y" of the icon found in
# that part of the screenshot (the icon laid on the toolbar's grey).
find_icon() {
  local shot=$1 icon=$2 left=$3 top=$4
  convert "$shot" -crop "${5}x${6}+${3}+${4}" +repage "$OUT/strip.png"
  convert "$icon" -background 'rgb(240,240,240)' -flatten "$OUT/icon.png"
  local at
  at=$(compare -metric RMSE -subimage-search "$OUT/strip.png" "$OUT/icon.png" null: 2>&1 | sed -n 's/.*@ \([0-9]*\),\([0-9]*\).*/\1 \2/p')
  [ -n "$at" ] || return 1
  set -- $at
  echo "$((left + $1 + 8)) $((top + $2 + 8))"
}

# page_region <screenshot> <name>: the line of the botanical name at the top of the plant page as
# a picture of its own (the page's width follows the window's layout; the name line does not).
page_region() {
  convert "$1" -crop "500x26+$((WX + 95))+$((WY + 84))" +repage "$OUT/$2.png"
}

[ "$(plant_at 0)" = "Acer griseum" ] || fail "the sample has no Acer griseum"
remember_plant "Acer griseum"

start_florivane browse
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window"
wait_settled
eval "$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^X=/WX=/p; s/^Y=/WY=/p')"
screenshot opened
# A right click anywhere on the plant page, on a label or a value, opens the page's pop-up menu.
for at in "120 200" "300 200"; do
  set -- $at
  xdotool mousemove $((WX + $1)) $((WY + $2)) sleep 0.2 click 3
  read -r menu _ < <(wait_popup Florivane2 "$main" 30)
  [ -n "$menu" ] || fail "a right click on the plant page at $at opened no pop-up menu"
  xdotool key Escape
  wait_until 5 is_hidden "$menu" || fail "Escape did not close the pop-up menu"
done
icons=$E2E_DIR/../../data/pictures
next=$(find_icon "$OUT/opened.png" "$icons/nav_next.png" "$WX" "$WY" 994 70) ||
  fail "the toolbar's next button was not found"
previous=$(find_icon "$OUT/opened.png" "$icons/nav_previous.png" "$WX" "$WY" 994 70) ||
  fail "the toolbar's previous button was not found"
plant_tab=$(find_icon "$OUT/opened.png" "$icons/tab_plant_page.png" "$WX" "$((WY + 30))" 500 70) ||
  fail "the plant page tab was not found"
data_tab=$(find_icon "$OUT/opened.png" "$icons/tab_data_view.png" "$WX" "$((WY + 30))" 500 70) ||
  fail "the data view tab was not found"

click_at() {
  xdotool mousemove $1 $2 click 1
  wait_settled
  xdotool mousemove $((WX + 900)) $((WY + 600))
  wait_settled
}

# The plant page, chosen through its tab.
click_at $data_tab
click_at $plant_tab
screenshot plant-page-acer-griseum
page_region "$OUT/plant-page-acer-griseum.png" page-start

click_at $next
screenshot plant-page-next
page_region "$OUT/plant-page-next.png" page-next
[ "$(compare -metric AE "$OUT/page-start.png" "$OUT/page-next.png" null: 2>&1)" != 0 ] ||
  fail "the plant page did not change on next"
click_at $next
click_at $previous
screenshot plant-page-back
page_region "$OUT/plant-page-back.png" page-back
[ "$(compare -metric AE "$OUT/page-next.png" "$OUT/page-back.png" null: 2>&1)" = 0 ] ||
  fail "next, next, previous does not show the plant after Acer griseum again"

# The data view of the same plant.
click_at $data_tab
screenshot data-view

close_window "$main"
wait_exit "${pids[0]}" 15 || fail "closing the main window did not end the program"
[ "$RC" = 0 ] || fail "the program ended with code $RC"
shown=$(main_file_query "SELECT Current_PlantName FROM Control WHERE CtrlNum = 1;")
[ "$shown" = "$(plant_at 1)" ] || fail "the control row names '$shown', not '$(plant_at 1)'"
[ "$(main_file_query 'SELECT count(*) FROM PM_History;')" = 201 ] || fail "PM_History does not hold 201 rows"
history=$(main_file_query "SELECT p.Name FROM PM_History h JOIN Plant_Master p ON p.rowid = h.PMrowid ORDER BY h.histrowindx LIMIT 3;" | tr '\n' '|')
[ "$history" = "$(plant_at 1)|$(plant_at 2)|$(plant_at 1)|" ] || fail "the history holds $history"

# Started again, it opens at the plant shown last.
start_florivane reopen
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window the second time"
wait_settled
click_at $data_tab
click_at $plant_tab
screenshot plant-page-reopened
page_region "$OUT/plant-page-reopened.png" page-reopened
[ "$(compare -metric AE "$OUT/page-next.png" "$OUT/page-reopened.png" null: 2>&1)" = 0 ] ||
  fail "the reopened program does not show the plant shown last"
close_window "$main"
wait_exit "${pids[1]}" 15 || fail "the second run did not end"
echo "PASS"

#!/usr/bin/env bash
# A plant list made and used on real X windows: the list panel shown (Ctrl+L) on the sample's
# active list, a new list made with "make new list", three plants added from the record with
# Add to list (Ctrl+Shift+L) while stepping through the records (Ctrl+N), the list-detail view
# opened with its button, one entry edited in the list entry window from the grid's pop-up menu,
# and a double click on the panel's first row browsing the Listed set, which steps through exactly
# the list's plants. After the exit the file holds the list, its three entries and the edited
# values. Screenshots of the list panel, the new-list window, the list chooser, the list-detail
# view, the entry window and the plant shown from the list.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

make_program_folder "[Config]" "SkipSplash = 1" "Toolbar = 1" "Statusbar = 1" "StartTab = 1" "DefaultTab = 1"

LIST="Test plan"

# list_query <statement>: runs the statement on a plain copy of the main file as it is now, with
# :list bound to the list's name.
list_query() {
  main_file_query "$1" list "$LIST"
}

# entries_are <expected>: whether the list's entries read as expected (names in Counter order).
entries_are() {
  [ "$(list_query "SELECT group_concat(Name, '/') FROM (SELECT Name FROM Plant_List WHERE List_Name = :list ORDER BY Counter);")" = "$1" ]
}

# click_at <x> <y> [button]: a click at that point of the screen.
click_at() {
  xdotool mousemove "$1" "$2" click "${3:-1}"
}

# shown_plant_is <name>: whether the data view's name field holds that name (copied from the
# field to the clipboard).
shown_plant_is() {
  click_at 507 107
  xdotool key ctrl+a ctrl+c
  wait_until 5 clipboard_holds "$1"
}

[ "$(list_query "SELECT count(*) FROM Plant_List_Name WHERE List_Name = :list;")" = 0 ] ||
  fail "the sample already holds the list $LIST"
# The plant shown at the start (the control row's) and the two after it by sort name.
mapfile -t PLANTS < <(main_file_query "SELECT Name FROM Plant_Master WHERE SortName >= (SELECT SortName FROM
  Plant_Master WHERE Name = (SELECT Current_PlantName FROM Control)) ORDER BY SortName LIMIT 3;")
[ "${#PLANTS[@]}" = 3 ] || fail "the sample holds fewer than three plants"

start_florivane lists-plan
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window"
wait_settled

# The panel of the sample's active list.
xdotool key ctrl+l
wait_settled
screenshot list-panel

# A new list, its name typed over the active list's name in the combo, then OK.
click_at 1033 990
dialog=$(wait_window "Make New Plant List" 10) || fail "make new list opened no window"
wait_settled
read -r DX DY _ _ < <(client_geometry "$dialog")
click_at $((DX + 100)) $((DY + 137))
xdotool key ctrl+a
xdotool type --delay 50 "$LIST"
wait_settled
screenshot new-list-window
click_at $((DX + 410)) $((DY + 137))
wait_until 10 window_gone "Make New Plant List" || fail "OK left the new-list window open"
wait_until 10 entries_are "" || fail "the new list holds entries"
[ "$(list_query "SELECT Current_List FROM Control;")" = "$LIST" ] || fail "the control row does not name the new list"

# The chooser opens over the panel under the mouse and closes with Escape.
xdotool windowactivate --sync "$main"
xdotool mousemove 900 300
xdotool mousemove 898 86
wait_settled
screenshot list-chooser
xdotool key Escape
wait_settled

# Three plants from the record, stepping on between them.
for step in 1 2 3; do
  xdotool key ctrl+shift+l
  wait_settled
  [ "$step" = 3 ] || { xdotool key ctrl+n; wait_settled; }
done
wait_until 10 entries_are "${PLANTS[0]}/${PLANTS[1]}/${PLANTS[2]}" ||
  fail "the list holds '$(list_query "SELECT group_concat(Name, '/') FROM Plant_List WHERE List_Name = :list;")'"

# The list-detail view, and the second entry edited from the grid's pop-up menu.
click_at 1228 990
wait_settled
screenshot list-detail
click_at 150 161
wait_settled
click_at 150 161 3
wait_settled
click_at 200 198
edit=$(wait_window "Edit Plant List Entry" 10) || fail "Edit list entry opened no window"
wait_settled
read -r EX EY _ _ < <(client_geometry "$edit")
click_at $((EX + 150)) $((EY + 75))
xdotool type --delay 50 "3"
click_at $((EX + 150)) $((EY + 150))
xdotool type --delay 50 "51.4778123"
click_at $((EX + 300)) $((EY + 225))
xdotool type --delay 50 "by the pond"
wait_settled
screenshot list-entry-window
click_at $((EX + 490)) $((EY + 280))
wait_until 10 window_gone "Edit Plant List Entry" || fail "Save left the entry window open"
edited="SELECT Quantity, lat, Notes FROM Plant_List WHERE List_Name = :list AND Name = :name;"
wait_until 10 eval '[ "$(main_file_query "$edited" list "$LIST" name "${PLANTS[1]}")" = "3|51.4778123|by the pond" ]' ||
  fail "the edited entry reads '$(main_file_query "$edited" list "$LIST" name "${PLANTS[1]}")'"
wait_settled

# Browsing the Listed set from the panel's first row: it stops at the list's last plant.
xdotool mousemove 900 108 click --repeat 2 --delay 80 1
wait_settled
shown_plant_is "${PLANTS[0]}" || fail "the double click showed another plant"
screenshot listed-plant
for expected in "${PLANTS[1]}" "${PLANTS[2]}" "${PLANTS[2]}"; do
  xdotool key ctrl+n
  wait_settled
  shown_plant_is "$expected" || fail "the next plant of the list is not $expected"
done
xdotool key ctrl+b
wait_settled
shown_plant_is "${PLANTS[1]}" || fail "the previous plant of the list is not ${PLANTS[1]}"

close_window "$main"
wait_exit "${pids[0]}" 15 || fail "closing the main window did not end the program"
[ "$RC" = 0 ] || fail "the program ended with code $RC"
check_closed_state
entries_are "${PLANTS[0]}/${PLANTS[1]}/${PLANTS[2]}" || fail "after exit the list's entries are not the three plants"
[ "$(main_file_query "$edited" list "$LIST" name "${PLANTS[1]}")" = "3|51.4778123|by the pond" ] ||
  fail "after exit the edited entry lost its values"
[ "$(list_query "SELECT Current_List FROM Control;")" = "$LIST" ] || fail "after exit the control row names another list"
echo "PASS"

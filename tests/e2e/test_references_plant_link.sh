#!/usr/bin/env bash
# A reference from one plant to another on real X windows: the references panel opened with
# Ctrl+R, Add from its pop-up menu, the type "Florivane:" chosen in the reference editor, the
# plant chosen in the plant chooser (started at the letter typed into the target), Save; the file
# holds the row marked as changed by the user. After browsing away and back the indicator shows
# the count in its tooltip; a click on the reference row shows the other plant, which is the
# current plant the program writes at its end. A second start in small-screen mode shows the
# panel as a tab of its own. Screenshots of the panel (normal and small-screen), the editor, the
# chooser and the indicator's tooltip.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

make_program_folder "[Config]" "SkipSplash = 1" "Toolbar = 1" "Statusbar = 1" "StartTab = 0"

FIRST="Abelia x grandiflora 'Francis Mason'"
TARGET=$(main_file_query "SELECT Name FROM Plant_Master WHERE SortName LIKE 'R%' ORDER BY SortName LIMIT 1;")
[ -n "$TARGET" ] || fail "the sample has no plant beginning with R"

# reference_row_is <expected>: whether the first plant's references read as expected
# (RefType|Target|Upd, one line per reference).
reference_row_is() {
  [ "$(main_file_query "SELECT RefType || '|' || Target || '|' || Upd FROM Reference WHERE Name = :name;" \
         name "$FIRST")" = "$1" ]
}

# current_plant_is <name>: whether the control row names that plant as the current one.
current_plant_is() {
  [ "$(main_file_query "SELECT Current_PlantName FROM Control WHERE CtrlNum = 1;")" = "$1" ]
}

# click_at <x> <y> [button]: a click at that place of the screen.
click_at() {
  xdotool mousemove "$1" "$2" click "${3:-1}"
}

# click_in_window <window> <x> <y>: a click at that place of the window's inner area.
click_in_window() {
  local geometry
  read -r -a geometry <<<"$(client_geometry "$1")"
  click_at $((geometry[0] + $2)) $((geometry[1] + $3))
}

[ "$(main_file_query "SELECT count(*) FROM Reference;")" = 0 ] || fail "the sample holds references"
current_plant_is "$FIRST" || fail "the sample does not start at $FIRST"

start_florivane plant-link
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window"
wait_settled

# The panel in the bottom panel, with its placeholder row.
xdotool key ctrl+r
wait_settled
screenshot references-panel-normal

# Add from the pop-up menu of the list.
click_at 400 800 3
wait_settled
xdotool key Down Return
editor=$(wait_window "Add Plant Reference" 10) || fail "Add opened no reference editor"
wait_until 5 window_active "$editor" || fail "the reference editor did not take the keyboard"
wait_settled
click_in_window "$editor" 215 43
wait_settled
xdotool key Home Return
wait_settled
click_in_window "$editor" 260 71
xdotool type --delay 50 "R"
wait_settled
screenshot reference-editor
click_in_window "$editor" 425 71
chooser=$(wait_window "Select Target Plant" 10) || fail "the browse button opened no plant chooser"
wait_settled
click_in_window "$chooser" 150 20
wait_settled
screenshot plant-chooser
click_in_window "$chooser" 470 508
wait_until 10 window_gone "Select Target Plant" || fail "OK left the plant chooser open"
wait_settled
click_in_window "$editor" 390 130
wait_until 10 window_gone "Add Plant Reference" || fail "Save left the reference editor open"
wait_until 10 reference_row_is "1|$TARGET|9999" ||
  fail "the references read '$(main_file_query "SELECT RefType, Target, Upd FROM Reference;")'"
wait_settled

# Browsing away and back sets the indicator; its tooltip gives the count.
xdotool key ctrl+n
wait_settled
xdotool key ctrl+b
wait_settled
before_tooltip=$(screen_sum)
xdotool mousemove 320 550
wait_until 5 eval '[ "$(screen_sum)" != "$before_tooltip" ]' || fail "no tooltip over the indicator"
wait_settled
screenshot indicator-tooltip

# A click on the reference shows the other plant.
click_at 200 776
wait_settled
screenshot plant-shown-from-reference

close_window "$main"
wait_exit "${pids[0]}" 15 || fail "closing the main window did not end the program"
[ "$RC" = 0 ] || fail "the program ended with code $RC"
current_plant_is "$TARGET" || fail "the plant shown at the end was '$(main_file_query "SELECT Current_PlantName FROM Control;")'"
grep -q "^MainRef0 = " "$BIN/Florivane.prefs" || fail "closing the program saved no column widths"

# Small-screen mode: the panel is a tab of its own, here with two references of the plant shown.
plain=$OUT/plain.sqlite
unstamp_copy "$BIN/Florivane.gvb2" "$plain"
sql_query "$plain" "INSERT INTO Reference (Name, RefType, Target, Comment, Upd, [When])
                    VALUES (:name, 4, 'The Vegetable Garden', 'chapter 9', 5, '2024-01-01 10:00:00'),
                           (:name, 3, 'www.example.invalid/rhubarb', '', 5, '2024-01-01 10:00:00');" name "$TARGET"
restamp "$plain"
cp "$plain" "$BIN/Florivane.gvb2"
sed -i 's/^\[Config\]\r$/[Config]\r\nSmallScreen = 1\r/' "$BIN/Florivane.prefs"
start_florivane small-screen
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window in small-screen mode"
wait_settled
xdotool key ctrl+r
wait_settled
screenshot references-panel-small-screen
close_window "$main"
wait_exit "${pids[1]}" 15 || fail "closing the small-screen window did not end the program"
echo "PASS"

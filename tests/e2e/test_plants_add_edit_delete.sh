#!/usr/bin/env bash
# Adding, editing and deleting a plant on real X windows, on the data view: Add New (Shift+Ins), a
# name typed with doubled spaces, the height typed in feet and inches through the feet-and-inches
# window, Save (Ctrl+S); the Edit button, a description typed, a look at the Fahrenheit window,
# Save; Delete (Shift+Del) answered Yes. After each save the file holds the row with its normalised
# name, sort name, the height in metres and, after the edit, the description typed; after the
# delete and the program's end it holds no row of the plant and one journal row of its delete.
# Screenshots of the data view in edit mode, of both entry windows and of the delete question.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

make_program_folder "[Config]" "SkipSplash = 1" "Toolbar = 1" "Statusbar = 1" "StartTab = 1" \
  "Imperial = 1" "Fahrenheit = 1" "ConvTips = 1"

NAME="Rosa canina 'Testbloom'"

# plant_query <statement>: runs the statement on a plain copy of the main file as it is now, with
# :name bound to the plant's name.
plant_query() {
  main_file_query "$1" name "$NAME"
}

# plant_row_is <expected>: whether the plant's row reads as expected (name|sort name|height).
plant_row_is() {
  [ "$(plant_query "SELECT Name, SortName, round(height, 4) FROM Plant_Master WHERE Name = :name;")" = "$1" ]
}

# description_is <text>: whether the plant's stored description is that text.
description_is() {
  [ "$(plant_query "SELECT description FROM Plant_Master WHERE Name = :name;")" = "$1" ]
}

# plant_gone: whether the file holds no row of the plant and a journal row of its delete.
plant_gone() {
  [ "$(plant_query "SELECT (SELECT count(*) FROM Plant_Master WHERE Name = :name) || '|' ||
                           (SELECT count(*) FROM PM_Deletes WHERE Name = :name);")" = "0|1" ]
}

[ "$(plant_query "SELECT count(*) FROM Plant_Master WHERE Name = :name;")" = 0 ] ||
  fail "the sample already holds $NAME"
[ "$(main_file_query "SELECT count(*) FROM PM_Deletes;")" = 0 ] || fail "the sample has journal rows"

start_florivane add-edit-delete
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window"
wait_settled
eval "$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^X=/WX=/p; s/^Y=/WY=/p')"

# Add: the name field takes the keyboard.
xdotool key shift+Insert
wait_settled
xdotool type --delay 50 "Rosa  canina  'Testbloom'"
enter_feet_and_inches 378 290 3 3 add-imperial-entry
imperial=$IMPERIAL
close_window "$imperial"
wait_until 10 window_gone "Enter as English Imperial / US Customary" || fail "the close box left window 2 open"
xdotool windowactivate --sync "$main"
xdotool key ctrl+s
wait_until 10 plant_row_is "$NAME|rosa canina testbloom|0.99" ||
  fail "the new row reads '$(plant_query "SELECT Name, SortName, height FROM Plant_Master WHERE SortName LIKE 'rosa canina%';")'"
wait_settled

# Edit: the Edit button, a description typed, the Fahrenheit window looked at, Save.
click_in 29 131
wait_settled
click_in 674 136
xdotool type --delay 50 "A wild rose of hedges."
wait_settled
screenshot data-view-edit-mode
click_in 810 345
fahrenheit=$(wait_window "Enter as Fahrenheit" 15) || fail "no Fahrenheit window"
wait_until 5 window_active "$fahrenheit" || fail "the Fahrenheit window did not take the keyboard"
wait_settled
screenshot edit-fahrenheit-entry
close_window "$fahrenheit"
wait_until 10 window_gone "Enter as Fahrenheit" || fail "the close box left window 3 open"
xdotool windowactivate --sync "$main"
xdotool key ctrl+s
wait_until 10 description_is "A wild rose of hedges." ||
  fail "the description reads '$(plant_query "SELECT description FROM Plant_Master WHERE Name = :name;")'"
plant_row_is "$NAME|rosa canina testbloom|0.99" || fail "the edit changed the name or the height"
wait_settled

# Delete, answered Yes.
xdotool key shift+Delete
question=$(wait_window "Delete Plant Record" 10) || fail "Delete asked no question"
wait_until 5 window_active "$question" || fail "the question did not take the keyboard"
wait_settled
screenshot delete-question
xdotool key alt+y
wait_until 10 plant_gone || fail "the plant was not deleted with a journal row"

close_window "$main"
wait_exit "${pids[0]}" 15 || fail "closing the main window did not end the program"
[ "$RC" = 0 ] || fail "the program ended with code $RC"
plant_gone || fail "after exit the file holds the plant or no journal row of its delete"
echo "PASS"

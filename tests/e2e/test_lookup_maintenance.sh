#!/usr/bin/env bash
# The lookup maintenance panel and the select-colour window on real X windows. The panel is
# opened from Activity > Maintain Families, a family is added and saved; the panel is looked at
# on each of its six tables through its table buttons. Then the plant shown is edited on the data
# view, the new family typed into its family combo and saved: the file gives the plant the new
# family's id. Edited again, the fruit colour's pick button opens the select-colour window, a
# swatch is clicked and OK pressed: the combo shows that colour, and after the save the file holds
# its code. Screenshots of the panel on each table and of the select-colour window.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

make_program_folder "[Config]" "SkipSplash = 1" "Toolbar = 1" "Statusbar = 1" "StartTab = 1"

FAMILY="Testaceae"
PLANT="Abelia x grandiflora 'Francis Mason'"
# Where the run clicks, on the screen (the main window opens at the desktop's top left): the
# Activity menu's title, the six table buttons (the first, then 32 apart), the panel's Add and
# Save buttons and its name field, the data view's family combo and fruit colour pick button.
ACTIVITY="119 27"
TABLE_X=904
TABLE_Y=93
ADD="1200 147"
SAVE="1200 207"
NAME_FIELD="1080 608"
FAMILY_COMBO="230 180"
FRUIT_PICK="338 502"

# click_at <x> <y>: a click at that place of the screen.
click_at() { xdotool mousemove "$1" "$2" sleep 0.2 click 1; }

# family_row_is <expected>: whether the added family reads as expected (Upd|checktext).
family_row_is() {
  [ "$(main_file_query "SELECT Upd || '|' || checktext FROM Plant_Family WHERE Family = :name;" name "$FAMILY")" = "$1" ]
}

# plant_column_is <column> <expected>: whether that column of the plant shown holds the value.
plant_column_is() {
  [ "$(main_file_query "SELECT $1 FROM Plant_Master WHERE Name = :name;" name "$PLANT")" = "$2" ]
}

[ "$(main_file_query "SELECT count(*) FROM Plant_Family WHERE Family = :name;" name "$FAMILY")" = 0 ] ||
  fail "the sample already holds $FAMILY"
plant_column_is "fruit_colour_code IS NULL" 1 || fail "the sample's first plant has a fruit colour"

start_florivane lookup
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window"
wait_settled
plant_column_is "Name" "$PLANT" || fail "the first plant is not $PLANT"

# Activity > Maintain Families.
click_at $ACTIVITY
read -r menu mx my _ < <(wait_popup Florivane2 "$main" 30)
[ -n "$menu" ] || fail "the Activity menu did not open"
click_at $((mx + 60)) $((my + 139))
wait_until 5 is_hidden "$menu" || fail "the menu stayed open"
wait_settled
screenshot lookup-families

# A family added and saved.
click_at $ADD
wait_settled
click_at $NAME_FIELD
xdotool type --delay 50 "$FAMILY"
click_at $SAVE
wait_until 10 family_row_is "9999|$FAMILY" ||
  fail "the new family reads '$(main_file_query "SELECT Family, Upd, checktext FROM Plant_Family WHERE Upd = 9999;")'"
wait_settled
screenshot lookup-family-added

# The other five tables through their buttons.
i=1
for table in origin-areas colours growth-habits leaf-shapes plant-types; do
  click_at $((TABLE_X + 32 * i)) $TABLE_Y
  wait_settled
  screenshot "lookup-$table"
  i=$((i + 1))
done

# The plant edited: the new family typed into its combo, saved.
family_id=$(main_file_query "SELECT FamilyID FROM Plant_Family WHERE Family = :name;" name "$FAMILY")
click_at 29 173
wait_settled
click_at $FAMILY_COMBO
xdotool key ctrl+a
xdotool type --delay 50 "$FAMILY"
wait_settled
xdotool key ctrl+s
wait_until 10 plant_column_is FamilyID "$family_id" ||
  fail "the plant's family id is '$(main_file_query "SELECT FamilyID FROM Plant_Master WHERE Name = :name;" name "$PLANT")', not $family_id"
wait_settled
screenshot plant-with-new-family

# Edited again: the fruit colour's pick button, a swatch, OK, and the save.
click_at 29 173
wait_settled
click_at $FRUIT_PICK
chooser=$(wait_window "Select Colour" 10) || fail "the pick button opened no select-colour window"
wait_settled
read -r cx cy cw ch < <(client_geometry "$chooser")
count=$(main_file_query "SELECT count(*) FROM Colour WHERE Upd > -1;")
[ "$cw" = $((14 * count + 30)) ] || fail "the select-colour window is $cw wide for $count colours"
click_at $((cx + 14 * 4 + 8 + 7)) $((cy + 7 + 30))
wait_settled
screenshot colour-chooser
click_at $((cx + cw - 40)) $((cy + 100))
wait_until 10 window_gone "Select Colour" || fail "OK left the select-colour window open"
wait_settled
screenshot fruit-colour-chosen
code=$(main_file_query "SELECT colour_code FROM Colour WHERE Upd > -1 ORDER BY colour_code LIMIT 1 OFFSET 4;")
xdotool key ctrl+s
wait_until 10 plant_column_is fruit_colour_code "$code" ||
  fail "the plant's fruit colour is '$(main_file_query "SELECT fruit_colour_code FROM Plant_Master WHERE Name = :name;" name "$PLANT")', not $code"

close_window "$main"
wait_exit "${pids[0]}" 15 || fail "closing the main window did not end the program"
[ "$RC" = 0 ] || fail "the program ended with code $RC"
echo "PASS"

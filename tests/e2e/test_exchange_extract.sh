#!/usr/bin/env bash
# Extracting the user's own plants on real X windows, from a copy of the program folder whose
# sample database holds three plants marked as changed by the user (one of them with a stored
# picture): Shift+Delete deletes the plant shown (answered Yes); View, Deletes journal shows that
# plant's journal row; File, Extract plant data opens the extract window; Browse to the open main
# database is refused at once, with no replace question; Browse names the output; the journals box
# is checked; Start runs the extract, whose progress bar ends full. The output
# carries the main-file stamp and, read by the sqlite3 tool from a copy with its header put back,
# passes the integrity check and holds the three plants, the lookup tables, the stored picture's
# bytes unchanged and the journal row of the deleted plant. Screenshots of both windows.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

make_program_folder "[Config]" "SkipSplash = 1" "Toolbar = 1" "Statusbar = 1"
OUTPUT=$OUT/own-plants.gvb2
rm -f "$OUTPUT"

# The sample with three plants changed by the user and a plant without pictures shown first.
edit=$OUT/main-edit.sqlite
unstamp_copy "$BIN/Florivane.gvb2" "$edit"
sql_query "$edit" "UPDATE Plant_Master SET Upd = 9999 WHERE Name IN (SELECT Name FROM PictureLib1 LIMIT 1)
                   OR Name IN (SELECT Name FROM Plant_Master WHERE Name NOT IN (SELECT Name FROM PictureLib1)
                   ORDER BY SortName DESC LIMIT 2);"
DELETED=$(sql_query "$edit" "SELECT Name FROM Plant_Master WHERE Upd <> 9999 AND Name NOT IN (SELECT Name FROM PictureLib1)
                             AND Name NOT IN (SELECT Name FROM PictureLib2) AND Name NOT IN (SELECT Name FROM PictureLib3)
                             ORDER BY SortName LIMIT 1;")
sql_query "$edit" "UPDATE Control SET Current_PlantName = :name WHERE CtrlNum = 1;" name "$DELETED"
restamp "$edit"
cp "$edit" "$BIN/Florivane.gvb2"
[ "$(main_file_query "SELECT count(*) FROM Plant_Master WHERE Upd = 9999;")" = 3 ] || fail "the sample has no three own plants"
[ "$(main_file_query "SELECT count(*) FROM PM_Deletes;")" = 0 ] || fail "the sample has journal rows"

# inner_origin <window id>: sets WX and WY to the screen place of the window's inner area.
inner_origin() {
  read -r WX WY _ < <(client_geometry "$1")
}

# bar_pixel <window id> <x>: the colour of the progress bar's middle row at x in the extract window.
bar_pixel() {
  import -window "$1" -crop "1x1+$2+307" -depth 8 txt:- 2>/dev/null | tail -1 | awk '{print $3}'
}

# plant_journalled: whether the shown plant is gone with a journal row of its delete.
plant_journalled() {
  [ "$(main_file_query "SELECT (SELECT count(*) FROM Plant_Master WHERE Name = :name) || '|' ||
                               (SELECT count(*) FROM PM_Deletes WHERE Name = :name);" name "$DELETED")" = "0|1" ]
}

start_florivane extract
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window"
wait_settled
xdotool windowactivate --sync "$main"
inner_origin "$main"

# Delete the plant shown, answered Yes.
xdotool key shift+Delete
question=$(wait_window "Delete Plant Record" 10) || fail "Delete asked no question"
wait_until 5 window_active "$question" || fail "the question did not take the keyboard"
xdotool key alt+y
wait_until 10 plant_journalled || fail "$DELETED was not deleted with a journal row"
wait_settled

# View, Deletes journal.
xdotool windowactivate --sync "$main"
click_in 15 10
read -r menu _ < <(wait_popup Florivane2 "$main" 40)
[ -n "$menu" ] || fail "the File menu did not open"
xdotool key Right Right Down Down Down Down Down Return
journal=$(wait_window "Journal Log of Deleted Records" 15) || fail "View, Deletes journal opened no journal window"
wait_settled
screenshot journal-window
close_window "$journal"
wait_until 10 window_gone "Journal Log of Deleted Records" || fail "the close box left the journal window open"

# File, Extract plant data.
xdotool windowactivate --sync "$main"
click_in 15 10
read -r menu _ < <(wait_popup Florivane2 "$main" 40)
[ -n "$menu" ] || fail "the File menu did not open"
xdotool key Down Down Down Down Down Return
extract=$(wait_window "Extract Plant Data" 15) || fail "File, Extract plant data opened no extract window"
wait_settled
background=$(bar_pixel "$extract" 620)

# Browse to the open main database: refused at once, with no replace question of the requester.
click_window "$extract" 580 270
chooser=$(wait_window "Save extract database as" 15) || fail "Browse opened no file requester"
wait_until 5 window_active "$chooser" || fail "the file requester did not take the keyboard"
wait_settled
xdotool type --delay 20 "$BIN/Florivane.gvb2"
xdotool key Return
refusal=$(wait_window "Florivane Error" 10) || fail "the open main database was not refused"
window_shown "Save extract database as" && fail "the requester asked about replacing the open main database"
wait_until 5 window_active "$refusal" || fail "the refusal did not take the keyboard"
wait_settled
screenshot extract-own-file-refused
xdotool key Return
wait_until 10 window_gone "Florivane Error" || fail "the refusal stayed open"

click_window "$extract" 580 270
chooser=$(wait_window "Save extract database as" 15) || fail "Browse opened no file requester"
wait_until 5 window_active "$chooser" || fail "the file requester did not take the keyboard"
wait_settled
xdotool type --delay 20 "$OUTPUT"
xdotool key Return
wait_until 10 window_gone "Save extract database as" || fail "the file requester stayed open"
# Start stays disabled, and takes no click, until the window has taken the chosen name.
wait_until 15 has_dark_pixels "$extract" 120x14+40+311 20 || fail "the chosen name did not enable Start"
click_window "$extract" 40 215
wait_until 10 has_dark_pixels "$extract" 8x8+32+208 5 || fail "the journals box was not checked"
wait_settled
screenshot extract-window-before
click_window "$extract" 100 318
wait_until 30 eval '[ "$(head -c 15 "$OUTPUT" 2>/dev/null)" = "Florivane2 main" ]' || fail "no stamped extract file"
# The file is in place before the window shows the count of the rows extracted.
wait_until 30 has_dark_pixels "$extract" 300x16+190+342 20 || fail "the extract showed no result"
wait_settled
screenshot extract-window-after
full_left=$(bar_pixel "$extract" 195)
full_right=$(bar_pixel "$extract" 620)
[ "$full_left" = "$full_right" ] && [ "$full_left" != "$background" ] ||
  fail "the progress bar is not full after the extract ($full_left .. $full_right, background $background)"

click_window "$extract" 570 377
wait_until 10 window_gone "Extract Plant Data" || fail "Close left the extract window open"
close_window "$main"
wait_exit "${pids[0]}" 15 || fail "closing the main window did not end the program"
[ "$RC" = 0 ] || fail "the program ended with code $RC"

plain=$OUT/extract-copy.sqlite
unstamp_copy "$OUTPUT" "$plain"
[ "$(sql_query "$plain" "PRAGMA integrity_check;")" = ok ] || fail "the extract file fails the integrity check"
[ "$(sql_query "$plain" "SELECT DBRelease FROM Control;")" = -9999 ] || fail "the extract's control row is not -9999"
own=$(main_file_query "SELECT group_concat(Name, '|') FROM (SELECT Name FROM Plant_Master WHERE Upd = 9999 ORDER BY SortName);")
[ "$(sql_query "$plain" "SELECT group_concat(Name, '|') FROM (SELECT Name FROM Plant_Master ORDER BY rowid);")" = "$own" ] ||
  fail "the extract holds other plants than the user's own ($own)"
for table in Leaf OriginArea Plant_Family Plant_Type Shape Colour; do
  [ "$(sql_query "$plain" "SELECT count(*) FROM $table;")" = "$(main_file_query "SELECT count(*) FROM $table WHERE Upd > -1;")" ] ||
    fail "the extract's $table rows differ from the main file's"
done
sql_query "$plain" "SELECT writefile('$OUT/extract-picture.bin', Picture) FROM PicBlob1;" >/dev/null
main_file_query "SELECT writefile('$OUT/main-picture.bin', Picture) FROM PicBlob1 JOIN PictureLib1 USING (Counter)
                 JOIN Plant_Master USING (Name) WHERE Plant_Master.Upd = 9999;" >/dev/null
[ -s "$OUT/main-picture.bin" ] && [ "$(sha256sum < "$OUT/extract-picture.bin")" = "$(sha256sum < "$OUT/main-picture.bin")" ] ||
  fail "the extract's picture bytes differ from the main file's"
[ "$(sql_query "$plain" "SELECT count(*) FROM PM_Deletes WHERE Name = :name;" name "$DELETED")" = 1 ] ||
  fail "the extract lacks the journal row of $DELETED"
[ "$(head -c 15 "$BIN/Florivane.gvb2")" = "Florivane2 main" ] || fail "the main file is not stamped after exit"
echo "PASS"

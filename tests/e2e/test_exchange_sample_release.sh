#!/usr/bin/env bash
# Importing the sample data release on real X windows: File, Import data opens the import window;
# Browse chooses the release from the program folder; the deletions box is checked; Import Now runs
# the import, whose progress bar ends full. After the program's end the main file holds the
# release's new plants, its changed plants and none of the plants its journal deletes, and the
# release keeps its stamp. Screenshots of the import window before and after the import.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

make_program_folder "[Config]" "SkipSplash = 1" "Toolbar = 1" "Statusbar = 1"
RELEASE=$BIN/Florivane-release-2.gvb2
cp "$PROGRAM_FOLDER/Florivane-release-2.gvb2" "$RELEASE" || fail "no sample release in $PROGRAM_FOLDER"
[ "$(head -c 15 "$RELEASE")" = "Florivane2 main" ] || fail "the release is not stamped as a main file"
plants_before=$(main_file_query "SELECT count(*) FROM Plant_Master;")

# inner_origin <window id>: sets WX and WY to the screen place of the window's inner area.
inner_origin() {
  read -r WX WY _ < <(client_geometry "$1")
}

# bar_pixel <window id> <x>: the colour of the progress bar's middle row at x in the import window.
bar_pixel() {
  import -window "$1" -crop "1x1+$2+464" -depth 8 txt:- 2>/dev/null | tail -1 | awk '{print $3}'
}

# Places in the import window: the deletions box's mark and its text, the text of Import Now and
# the result line under the progress bar.
DELETES_MARK=8x8+22+430
DELETES_TEXT=300x14+40+430
IMPORT_NOW_TEXT=70x14+485+492
RESULT_LINE=300x16+10+497

# coloured <#rrggbb>: whether the colour is no shade of grey (the filled part of the bar, not its
# empty groove).
coloured() {
  local r=$((16#${1:1:2})) g=$((16#${1:3:2})) b=$((16#${1:5:2})) high low
  high=$(printf '%s\n' $r $g $b | sort -n | tail -n 1)
  low=$(printf '%s\n' $r $g $b | sort -n | head -n 1)
  [ $((high - low)) -gt 40 ]
}

start_florivane sample-release
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window"
wait_settled
xdotool windowactivate "$main"
wait_until 5 window_active "$main" || fail "the main window did not become active"
inner_origin "$main"
click_in 15 10
read -r menu _ < <(wait_popup Florivane2 "$main" 40)
[ -n "$menu" ] || fail "the File menu did not open"
xdotool key Down Down Down Return
import=$(wait_window "Import Plant Data" 15) || fail "File, Import data opened no import window"
wait_settled
wait_until 15 has_dark_pixels "$import" 70x14+700+174 20 || fail "the import window did not draw its Browse button"

click_window "$import" 735 180
chooser=$(wait_window "Select Source file for Import" 15) || fail "Browse opened no file requester"
wait_until 5 window_active "$chooser" || fail "the file requester did not take the keyboard"
wait_settled
xdotool type --delay 20 "$RELEASE"
xdotool key Return
wait_until 10 window_gone "Select Source file for Import" || fail "the file requester stayed open"
# The requester is gone before the window has read the source; until then the deletions box and
# Import Now stay disabled and take no click.
wait_until 15 has_dark_pixels "$import" "$DELETES_TEXT" 20 || fail "the chosen release did not enable the deletions box"
wait_until 15 has_dark_pixels "$import" "$IMPORT_NOW_TEXT" 20 || fail "the chosen release did not enable Import Now"
click_window "$import" 28 440
wait_until 10 has_dark_pixels "$import" "$DELETES_MARK" 5 || fail "the deletions box was not checked"
empty_bar=$(bar_pixel "$import" 700)
wait_settled
screenshot import-window-before

click_window "$import" 520 499
# The result line is written once the import has ended and the views are refreshed.
wait_until 60 has_dark_pixels "$import" "$RESULT_LINE" 20 || fail "the import showed no result"
wait_settled
screenshot import-window-after
full_left=$(bar_pixel "$import" 40)
full_right=$(bar_pixel "$import" 780)
[ "$full_left" = "$full_right" ] && [ "$full_left" != "$empty_bar" ] && coloured "$full_left" ||
  fail "the progress bar is not full after the import ($full_left .. $full_right, empty $empty_bar)"

click_window "$import" 740 499
wait_until 10 window_gone "Import Plant Data" || fail "Close left the import window open"
close_window "$main"
wait_exit "${pids[0]}" 15 || fail "closing the main window did not end the program"
[ "$RC" = 0 ] || fail "the program ended with code $RC"

[ "$(main_file_query "SELECT count(*) FROM Plant_Master;")" = $((plants_before + 3)) ] ||
  fail "the main file holds $(main_file_query "SELECT count(*) FROM Plant_Master;") plants, not $plants_before + 5 - 2"
[ "$(main_file_query "SELECT count(*) FROM Plant_Master WHERE Name IN ('Parrotia persica','Cornus kousa',
      'Hydrangea quercifolia','Corylopsis pauciflora','Deutzia gracilis');")" = 5 ] || fail "the new plants are missing"
[ "$(main_file_query "SELECT count(*) FROM Plant_Master WHERE Name IN ('Zantedeschia aethiopica','Zinnia elegans');")" = 0 ] ||
  fail "the journalled plants were not deleted"
[ "$(main_file_query "SELECT count(*) FROM Plant_Master WHERE Upd = 2 AND description LIKE '%Revised in data release 2.';")" = 3 ] ||
  fail "the changed plants were not updated"
[ "$(main_file_query "SELECT count(*) FROM PictureLib1 JOIN PicBlob1 USING (Counter) WHERE Name IN ('Parrotia persica',
      'Cornus kousa','Hydrangea quercifolia','Corylopsis pauciflora','Deutzia gracilis');")" = 5 ] ||
  fail "the pictures were not imported"
[ "$(head -c 15 "$RELEASE")" = "Florivane2 main" ] || fail "the release lost its stamp"
[ "$(head -c 15 "$BIN/Florivane.gvb2")" = "Florivane2 main" ] || fail "the main file is not stamped after exit"
echo "PASS"

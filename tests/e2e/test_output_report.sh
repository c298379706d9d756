#!/usr/bin/env bash
# The HTML report on real X windows, run from a program folder as the README makes it: a picture
# of a plant of the list "Winter garden" is stored in the main file first; the report window is
# opened from the File menu (its last items counted from the bottom), a file name with a blank is
# typed into its file field and Create Report is clicked. The report is written with the count
# shown, its picture file holds the stored bytes, the desktop's opener (a stand-in on PATH) is
# handed the report's percent-encoded file address, and after the program's end the settings file
# holds the 26 keys of group Report. Screenshots of the filled window and, through headless
# Chromium, of the report.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

make_program_folder "[Config]" "SkipSplash = 1" "Toolbar = 1" "Statusbar = 1" "StartTab = 0"

REPORT="$OUT/reports/winter garden.html"
mkdir -p "$OUT/reports"

# A stand-in for the desktop's opener: it writes the address it is given into a file.
mkdir -p "$OUT/opener"
cat >"$OUT/opener/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$1" > "$OUT/opened.part" && mv "$OUT/opened.part" "$OUT/opened.txt"
EOF
chmod 755 "$OUT/opener/xdg-open"
export PATH="$OUT/opener:$PATH"

# One picture (a 1200 x 800 JPEG) of the list's first plant by sort name that has no picture yet,
# stored in library 1.
convert -size 1200x800 gradient:green-yellow "$OUT/stored.jpg" || fail "ImageMagick made no picture"
PLANT=$(main_file_query "SELECT m.Name FROM Plant_Master m JOIN Plant_List l ON m.Name = l.Name
                         WHERE l.List_Name = 'Winter garden' AND m.Name NOT IN
                           (SELECT Name FROM PictureLib1 UNION SELECT Name FROM PictureLib2
                            UNION SELECT Name FROM PictureLib3)
                         ORDER BY m.SortName LIMIT 1;")
[ -n "$PLANT" ] || fail "every plant of the sample list 'Winter garden' has pictures"
plain=$OUT/main-plain.sqlite
unstamp_copy "$BIN/Florivane.gvb2" "$plain"
(sql_query "$plain" "INSERT INTO PictureLib1 (Name, picwidth, picheight, filesize, path, Photo)
                                  VALUES (:name, 1200, 800, 0, 'garden.jpg', 'Photo: the e2e run');
                                  INSERT INTO PicBlob1 (Counter, Picture)
                                  VALUES (last_insert_rowid(), readfile('../stored.jpg'));" \
                                  name "$PLANT") || fail "the picture could not be stored"
restamp "$plain"
mv "$plain" "$BIN/Florivane.gvb2"

# report_written: the report is there and ends with its closing line.
report_written() { [ -f "$REPORT" ] && tail -c 9 "$REPORT" | grep -q '</html>'; }

start_florivane report
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window"
wait_settled
eval "$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^X=/WX=/p; s/^Y=/WY=/p')"

# File menu (the menu bar lies above the inner area that WX and WY give), then up from its last
# item: Exit, options, compaction, Report.
click_in 14 -14
read -r menu _ < <(wait_popup Florivane2 "$main" 40)
[ -n "$menu" ] || fail "the File menu did not open"
xdotool key Up Up Up Up Return
window=$(wait_window "Create HTML Report" 15) || fail "the File menu did not open the report window"
wait_until 5 window_active "$window" || fail "the report window did not take the keyboard"
wait_settled
# click_report <x> <y>: a click at that place of the report window's inner area.
click_report() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
click_report 300 96
xdotool type --delay 20 "$REPORT"
wait_settled
click_report 95 257
wait_until 20 report_written || fail "no report was written"
wait_settled
screenshot report-window

grep -c '<h2>' "$REPORT" >"$OUT/blocks.txt"
expected=$(main_file_query "SELECT count(DISTINCT Name) FROM Plant_List WHERE List_Name = 'Winter garden';")
[ "$(cat "$OUT/blocks.txt")" = "$expected" ] || fail "the report holds $(cat "$OUT/blocks.txt") plants, not $expected"
[ "$(head -c 3 "$REPORT" | od -An -c | tr -d ' ')" = '357273277' ] || fail "the report has no byte-order mark"
[ "$(grep -c $'\r$' "$REPORT")" = "$(wc -l <"$REPORT")" ] || fail "not every line of the report ends in CR LF"
picture="$OUT/reports/winter garden_files/${PLANT}_1.jpg"
[ "$(sha256sum <"$picture")" = "$(sha256sum <"$OUT/stored.jpg")" ] || fail "the picture file is not the stored bytes"
wait_until 10 file_written "$OUT/opened.txt" || fail "the report was not handed to the opener"
[ "$(cat "$OUT/opened.txt")" = "file://$OUT/reports/winter%20garden.html" ] ||
  fail "the opener was given '$(cat "$OUT/opened.txt")'"

chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1000,1400 \
  --screenshot="$OUT/report.png" "$(cat "$OUT/opened.txt")" >"$OUT/chromium.log" 2>&1 ||
  fail "headless Chromium made no screenshot of the report"
[ -s "$OUT/report.png" ] || fail "the report's screenshot is empty"

click_report 580 521
wait_until 10 window_gone "Create HTML Report" || fail "Close left the report window open"
close_window "$main"
wait_exit "${pids[0]}" 15 || fail "closing the main window did not end the program"
[ "$RC" = 0 ] || fail "the program ended with code $RC"
for key in HTML5 PicTop PicSize IncludePics PlantPageBreak OpenBrowser CommonName Synonyms Family PlantType \
           Caution GrowthHabit GrowthRate Size Colour Season Position Soil HardinessTemp HardinessZone Origin \
           Description Cultivation Propagation Uses OtherNotes; do
  awk -v key="$key" '/^\[/{g=$0} g ~ /^\[Report\]/ && $1 == key && $2 == "=" {found=1} END{exit !found}' \
    "$BIN/Florivane.prefs" || fail "the settings file has no $key in group Report"
done
echo "PASS"

#!/usr/bin/env bash
# The printed data sheet on real X windows: a plant with a stored picture and a description long
# enough for several pages is shown at the start; with the plant list panel shown, Print Preview
# from the File menu opens the print selection, whose Continue opens the maximised preview at
# page 1; Next Page turns it to page 2 and Zoom In enlarges it; the preview's Print button shows
# the print requester, which is driven with the keyboard to print to a PDF file. The PDF has the
# data sheet's pages and picture, its first page the plant's name, the header and the footer;
# pdftoppm turns that page into a picture to look at. Screenshots of the print selection, the
# preview at pages 1 and 2 (zoomed) and the print requester; the PDF's first page at 50 dpi.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

make_program_folder "[Config]" "SkipSplash = 1" "Toolbar = 1" "Statusbar = 1" "StartTab = 1"

PDF="$OUT/printed sheet.pdf"

# A plant without pictures gets one (a 900 x 600 JPEG in library 1) and a long description, and
# the program opens at it.
convert -size 900x600 gradient:green-yellow "$OUT/stored.jpg" || fail "ImageMagick made no picture"
PLANT=$(main_file_query "SELECT Name FROM Plant_Master WHERE Name NOT IN
                           (SELECT Name FROM PictureLib1 UNION SELECT Name FROM PictureLib2
                            UNION SELECT Name FROM PictureLib3)
                         ORDER BY SortName LIMIT 1;")
[ -n "$PLANT" ] || fail "every plant of the sample has pictures"
plain=$OUT/main-plain.sqlite
unstamp_copy "$BIN/Florivane.gvb2" "$plain"
(sql_query "$plain" "INSERT INTO PictureLib1 (Name, picwidth, picheight, filesize, path, Caption)
                     VALUES (:name, 900, 600, 0, 'garden.jpg', 'The e2e picture');
                     INSERT INTO PicBlob1 (Counter, Picture) VALUES (last_insert_rowid(), readfile('../stored.jpg'));
                     UPDATE PictureLib1 SET filesize = (SELECT length(Picture) FROM PicBlob1 WHERE Counter = PictureLib1.Counter)
                     WHERE Name = :name;
                     UPDATE Plant_Master SET description =
                       replace(hex(zeroblob(700)), '00', 'A long description of the plant for the printed pages. ')
                     WHERE Name = :name;" name "$PLANT") || fail "the picture could not be stored"
restamp "$plain"
mv "$plain" "$BIN/Florivane.gvb2"
remember_plant "$PLANT"

start_florivane print-preview
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window"
wait_settled
eval "$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^X=/WX=/p; s/^Y=/WY=/p')"

# With the plant list panel shown (Ctrl+L), Print Preview from the File menu (up from its last
# item: Exit, options, compaction, Report, Print, Print Preview) opens the print selection, which
# offers the data sheet chosen; Continue takes it.
xdotool key ctrl+l
wait_settled
click_in 14 -14
read -r menu _ < <(wait_popup Florivane2 "$main" 40)
[ -n "$menu" ] || fail "the File menu did not open"
xdotool key Up Up Up Up Up Up Return
selection=$(wait_window "Print Selection" 15) || fail "the File menu did not open the print selection"
wait_settled
screenshot print-selection
xdotool mousemove --window "$selection" 420 222 click 1
wait_until 10 window_gone "Print Selection" || fail "Continue left the print selection open"
preview=$(wait_window "Print Preview" 15) || fail "Continue did not open the print preview"
wait_until 10 window_gone "Print Selection" || fail "the print selection stayed on screen"
wait_until 10 is_viewable "$preview" || fail "the print preview did not map"
transient_for "$preview" "$main" "the print preview"
wait_settled
# click_preview <x> <y>: a click at that place of the preview window's inner area.
click_preview() { xdotool mousemove --window "$preview" "$1" "$2" click 1; }
screenshot preview-page-1
click_preview 450 12
wait_settled
click_preview 150 12
wait_settled
screenshot preview-page-2-zoomed

# The preview's Print button: the print requester, its output file typed with the keyboard.
click_preview 50 12
dialog=$(wait_window "Print" 15) || fail "no print requester"
wait_until 5 window_active "$dialog" || fail "the print requester did not take the keyboard"
wait_settled
xdotool key alt+f
xdotool key ctrl+a
xdotool type --delay 20 "$PDF"
wait_settled
screenshot print-requester
xdotool key Return
wait_until 20 file_written "$PDF" || fail "no PDF was written"
wait_until 10 window_gone "Print" || fail "the print requester stayed open"
window_shown "Print Preview" || fail "printing closed the preview"
wait_until 10 eval 'pdfinfo "$PDF" >/dev/null 2>&1' || fail "the PDF is not complete"

pages=$(pdfinfo "$PDF" | sed -n 's/^Pages: *//p')
[ "${pages:-0}" -ge 2 ] || fail "the PDF has ${pages:-no} pages"
pdftotext -f 1 -l 1 "$PDF" "$OUT/page1.txt"
grep -q "Marrowick Florivane" "$OUT/page1.txt" || fail "the first page has no header"
grep -qF "$PLANT" "$OUT/page1.txt" || fail "the first page has not the plant's name"
grep -q "Page 1" "$OUT/page1.txt" || fail "the first page has no footer"
[ "$(pdfimages -list "$PDF" | tail -n +3 | wc -l)" -ge 1 ] || fail "the PDF holds no picture"
pdftoppm -r 50 -f 1 -l 1 -png "$PDF" "$OUT/pdf-page" || fail "pdftoppm failed"
mv "$OUT"/pdf-page*.png "$OUT/pdf-first-page.png"

xdotool windowactivate --sync "$preview"
click_preview 550 12
wait_until 10 window_gone "Print Preview" || fail "Close left the preview open"
end_started_programs

#!/usr/bin/env bash
# Adding a picture on real X windows: Florivane2 opens on the plant page at Acer griseum, which
# has no picture; Add Picture (Ctrl+Shift+Ins) opens the picture maintenance view in the add mode
# and the file requester, a JPEG's path is typed there, a caption typed into the view, Save
# (Ctrl+S) brings the plant page back with the new picture's thumbnail in the strip (its green
# shows there); Activity > Maintain Pictures shows the view again with the saved picture. After
# the program's end the file holds the row with its caption, size and path, and the stored bytes
# are the JPEG's. The Edit button starts and cancels an edit of the picture shown. Screenshots of
# the view in the add, view and edit modes, and of the strip.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

make_program_folder "[Config]" "SkipSplash = 1" "Toolbar = 1" "Statusbar = 1" "StartTab = 0" "DefaultTab = 0" \
  "PicMaxWidth = 960" "PicMaxHeight = 660" "PicMaxFileSize = 10000000"
PLANT="Acer griseum"
CAPTION="Winter bark"
remember_plant "$PLANT"
PHOTO=$OUT/acer-bark.jpg
convert -size 400x300 xc:'#00c000' -quality 90 "$PHOTO"

# Where the run clicks or looks, on the screen (the main window opens at the desktop's top left):
# the Activity menu's title, its Maintain Pictures item below the menu's top left, the button
# panel's Edit button and its save/delete button.
ACTIVITY="119 27"
MAINTAIN_PICTURES="60 119"
EDIT_BUTTON="40 173"
SAVE_BUTTON="40 212"

# pixel_at <screenshot> <x> <y>: the colour of that pixel as "r,g,b" (0 to 255).
pixel_at() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# picture_saved: whether the main file holds a picture row of the plant with the caption.
picture_saved() {
  [ "$(main_file_query "SELECT count(*) FROM PictureLib1 WHERE Name = :name AND Caption = :caption;" \
        name "$PLANT" caption "$CAPTION")" = 1 ]
}

[ "$(main_file_query "SELECT count(*) FROM PictureLib1 WHERE Name = :name;" name "$PLANT")" = 0 ] ||
  fail "the sample already holds a picture of $PLANT"

start_florivane pictures-maint
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window"
wait_settled
read -r WX WY WW WH < <(client_geometry "$main")

xdotool key ctrl+shift+Insert
chooser=$(wait_window "Select picture file" 15) || fail "Add Picture opened no file requester"
wait_until 5 window_active "$chooser" || fail "the file requester did not take the keyboard"
wait_settled
xdotool type --delay 20 "$PHOTO"
xdotool key Return
wait_until 10 window_gone "Select picture file" || fail "the file requester stayed open"
wait_settled
xdotool type --delay 50 "$CAPTION"
wait_settled
screenshot maintenance-add-mode
xdotool key ctrl+s
wait_until 10 picture_saved || fail "Save wrote no picture row of $PLANT"
wait_settled
screenshot strip-after-add

# The new thumbnail's green lies in the strip, in the lower part of the window.
top=$((WY + WH * 55 / 100))
read -r bw _ < <(convert "$OUT/strip-after-add.png" -crop "${WW}x$((WY + WH - top))+${WX}+${top}" +repage \
  -fx 'g > 0.6 && r < 0.2 && b < 0.2 ? 1 : 0' -format '%@' info: | tr 'x+' '   ')
[ -n "${bw:-}" ] && [ "$bw" -gt 40 ] || fail "no thumbnail of the new picture in the strip (box '${bw:-}')"

# Activity > Maintain Pictures: the view shows the saved picture.
xdotool mousemove $ACTIVITY sleep 0.2 click 1
read -r menu mx my _ < <(wait_popup Florivane2 "$main" 30)
[ -n "${menu:-}" ] || fail "the Activity menu did not open"
read -r ix iy <<<"$MAINTAIN_PICTURES"
xdotool mousemove $((mx + ix)) $((my + iy)) sleep 0.2 click 1
wait_until 5 is_hidden "$menu" || fail "the menu stayed open"
wait_settled
screenshot maintenance-view-mode
read -r gw _ < <(convert "$OUT/maintenance-view-mode.png" -crop "${WW}x${WH}+${WX}+${WY}" +repage \
  -fx 'g > 0.6 && r < 0.2 && b < 0.2 ? 1 : 0' -format '%@' info: | tr 'x+' '   ')
[ "${gw:-0}" -ge 390 ] || fail "the view does not show the 400 pixels wide picture (green box '${gw:-}')"

# The Edit button starts editing the picture shown: the save/delete button shows its green save
# face; the Edit button again cancels the edit.
xdotool mousemove $EDIT_BUTTON sleep 0.2 click 1
wait_settled
screenshot maintenance-edit-mode
IFS=, read -r r g b < <(pixel_at "$OUT/maintenance-edit-mode.png" $SAVE_BUTTON)
[ "$g" -gt 200 ] && [ "$r" -lt 100 ] && [ "$b" -lt 100 ] || fail "the save/delete button shows no save face ($r,$g,$b)"
xdotool mousemove $EDIT_BUTTON sleep 0.2 click 1
wait_settled
screenshot maintenance-after-cancel
IFS=, read -r r g b < <(pixel_at "$OUT/maintenance-after-cancel.png" $SAVE_BUTTON)
[ "$g" -lt 200 ] || fail "the save face stayed after the edit was cancelled ($r,$g,$b)"

close_window "$main"
wait_exit "$PID" 30 || fail "Florivane2 did not end"
[ "$RC" = 0 ] || fail "Florivane2 ended with $RC"
row=$(main_file_query "SELECT Caption, picwidth, picheight, filesize, path, Upd FROM PictureLib1 WHERE Name = :name;" name "$PLANT")
[ "$row" = "$CAPTION|400|300|$(stat -c %s "$PHOTO")|$PHOTO|9999" ] || fail "the stored row reads '$row'"
main_file_query "SELECT writefile('$OUT/stored.jpg', Picture) FROM PicBlob1 JOIN PictureLib1 USING (Counter)
                 WHERE PictureLib1.Name = :name;" name "$PLANT" >/dev/null
cmp -s "$OUT/stored.jpg" "$PHOTO" || fail "the stored bytes differ from the JPEG"
echo "pictures maintenance: all checks passed"

#!/usr/bin/env bash
# A plant list exported and a CSV file imported on real X windows. The sample's active list gets
# an entry whose name holds a comma and whose notes hold a comma, a double quote and a line
# break; the list panel is shown (Ctrl+L), the export window is opened from the File menu, the CSV
# form chosen, a path typed and Export Now pressed: Python's csv module reads the file with ten
# fields a line and the values stored, and xxd shows the byte-order mark and CR LF. Then a CSV
# file written by Python is imported into the active list through the import window, and the list
# panel shows its entries. Screenshots of the export window, the import window and the panel.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

make_program_folder "[Config]" "SkipSplash = 1" "Toolbar = 1" "Statusbar = 1" "StartTab = 1" "DefaultTab = 1"

# The sample's active list, and an entry for it with the texts that a CSV file must quote.
plain=$OUT/prepared.sqlite
unstamp_copy "$BIN/Florivane.gvb2" "$plain"
LIST=$(sqlite3 "$plain" "SELECT Current_List FROM Control;")
[ -n "$LIST" ] || fail "the sample has no active list"
sqlite3 "$plain" "INSERT INTO Plant_List (List_Name,Name,SortName,Quantity,Location,lat,Notes,Purchase_cost)
  VALUES ((SELECT Current_List FROM Control),'Zz test, comma','zz test comma',2,'By the gate',51.4778123,
  'Cut back, then \"feed\"' || char(13,10) || 'in spring',4.5);" || fail "the test entry could not be added"
cp "$plain" "$BIN/Florivane.gvb2"
restamp "$BIN/Florivane.gvb2"

# list_query <statement>: runs the statement on a plain copy of the main file, :list bound.
list_query() {
  main_file_query "$1" list "$LIST"
}

# open_file_menu_item <downs> <title>: opens the File menu on its title, moves down to the item
# and chooses it; prints the id of the window titled <title> that it opens.
open_file_menu_item() {
  xdotool windowactivate --sync "$main"
  read -r MX MY _ _ < <(client_geometry "$main")
  xdotool mousemove $((MX + 15)) $((MY + 10)) click 1
  read -r menu _ < <(wait_popup Florivane2 "$main" 40)
  [ -n "$menu" ] || fail "the File menu did not open"
  wait_settled
  for _ in $(seq 1 "$1"); do xdotool key Down; done
  xdotool key Return
  wait_window "$2" 10
}

# type_into <x> <y> <text>: clicks the field at that place, selects its text and types over it.
type_into() {
  xdotool mousemove "$1" "$2" click 1
  xdotool key ctrl+a
  xdotool type --delay 30 "$3"
}

start_florivane lists-exchange
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window"
wait_settled
xdotool key ctrl+l
wait_settled

# The export, in CSV form, to a typed path.
CSV=$OUT/exported.csv
export_window=$(open_file_menu_item 6 "Export Plant List") || fail "the File menu opened no export window"
wait_settled
read -r EX EY _ _ < <(client_geometry "$export_window")
xdotool mousemove $((EX + 50)) $((EY + 163)) click 1
type_into $((EX + 120)) $((EY + 234)) "$CSV"
wait_settled
xdotool mousemove $((EX + 90)) $((EY + 279)) click 1
wait_until 10 file_written "$CSV" || fail "Export Now wrote no file"
wait_settled
screenshot export-window
[ "$(xxd -p -l 3 "$CSV")" = efbbbf ] || fail "the export does not begin with the UTF-8 byte-order mark"
[ "$(tail -c 2 "$CSV" | xxd -p)" = 0d0a ] || fail "the export's last line does not end in CR LF"
[ "$(tr -d '\r' < "$CSV" | wc -l)" = "$(grep -c $'\r$' "$CSV")" ] || fail "a line of the export ends without CR LF"
rows=$(python3 -c '
import csv, sys
with open(sys.argv[1], newline="", encoding="utf-8-sig") as f:
    rows = list(csv.reader(f))
assert all(len(r) == 10 for r in rows), [len(r) for r in rows]
for r in rows[1:]:
    print(r[0])
test = [r for r in rows if r[0] == "Zz test, comma"]
assert test == [["Zz test, comma", "", "2", "By the gate", "", "51.4778123", "", "", "Cut back, then \"feed\"\r\nin spring", "4.50"]], test
' "$CSV") || fail "Python's csv module does not read the export as expected"
[ "$rows" = "$(list_query "SELECT Name FROM Plant_List WHERE List_Name = :list ORDER BY Name;")" ] ||
  fail "the export's names are not the list's in name order"
xdotool mousemove $((EX + 570)) $((EY + 358)) click 1
wait_until 10 window_gone "Export Plant List" || fail "Close left the export window open"

# The import of a CSV file written by Python into the active list.
IMPORT=$OUT/nursery.csv
python3 -c '
import csv, sys
with open(sys.argv[1], "w", newline="", encoding="utf-8-sig") as f:
    w = csv.writer(f)
    w.writerow(["Name", "Qty", "Notes"])
    w.writerow(["Zz nursery one", "3", "from the nursery"])
    w.writerow(["Zz nursery two", "", "bare root, \"grade A\""])
' "$IMPORT"
import_window=$(open_file_menu_item 4 "Import Plant List") || fail "the File menu opened no import window"
wait_settled
read -r IX IY _ _ < <(client_geometry "$import_window")
type_into $((IX + 140)) $((IY + 134)) "$IMPORT"
type_into $((IX + 120)) $((IY + 266)) "$LIST"
wait_settled
xdotool mousemove $((IX + 90)) $((IY + 312)) click 1
imported="SELECT Name, ifnull(Quantity, '-'), Notes FROM Plant_List WHERE List_Name = :list AND Name LIKE 'Zz nursery%' ORDER BY Name;"
wait_until 10 eval '[ "$(list_query "$imported")" = "Zz nursery one|3|from the nursery
Zz nursery two|-|bare root, \"grade A\"" ]' || fail "the import stored '$(list_query "$imported")'"
wait_settled
screenshot import-window
[ "$(list_query "SELECT count(*) FROM Plant_Master WHERE Name LIKE 'Zz nursery%' AND Upd = 9999 AND TypeID = 12;")" = 2 ] ||
  fail "the new names got no placeholder plant records"
xdotool mousemove $((IX + 570)) $((IY + 378)) click 1
wait_until 10 window_gone "Import Plant List" || fail "Close left the import window open"
wait_settled
# The panel lists the entries by sort name: the imported ones come last, at its end.
xdotool windowactivate --sync "$main"
xdotool mousemove 900 300 click 1
xdotool key End
wait_settled
screenshot list-panel-after-import

close_window "$main"
wait_exit "${pids[0]}" 15 || fail "closing the main window did not end the program"
[ "$RC" = 0 ] || fail "the program ended with code $RC"
check_closed_state
echo "PASS"

#!/usr/bin/env bash
# Other database files, compaction and the options window on real X windows. A second main file
# is opened through the open-database dialog, its file requester driven with the keyboard: while
# the program runs the first file carries its stamp and the second is plain, the settings file
# names the second and its plant is the one shown; compaction runs from its window on the second
# file. The options window then chooses a language file made here and the restart question is
# answered Yes: a new process (another pid) comes up in that language. After the exit every file
# is stamped. Screenshots of the dialog, the file requester, the compaction window and the three
# pages of the options window.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

make_program_folder "[Config]" "SkipSplash = 1" "Toolbar = 1" "Statusbar = 1" "StartTab = 1"

FIRST=$BIN/Florivane.gvb2
SECOND=$OUT/second.gvb2
PLANT="Zelkova secunda"

# The second main file: a copy of the sample holding one plant only, with many deleted rows left
# as free pages, named as current plant in its control row.
unstamp_copy "$FIRST" "$SECOND"
sql_query "$SECOND" "DELETE FROM Plant_Master WHERE rowid <> (SELECT min(rowid) FROM Plant_Master);
                     UPDATE Plant_Master SET Name = :name, SortName = lower(:name);
                     UPDATE Control SET Current_PlantName = :name, DB1 = '', DB2 = '', DB3 = '';" name "$PLANT" ||
  fail "the second main file could not be made"
restamp "$SECOND"

# A language of the test's own: the menu titles and the options window's title in it.
mkdir -p "$BIN/language"
printf '\xef\xbb\xbf\r\n[Menu]\r\nFile = Zfile\r\n[Config]\r\nConfigOptions = Zed options\r\nLanguage = Zed language\r\n[Msg]\r\nChangeLanguage-1 = Zed restart?\r\nChangeLanguage-2 = Zed now?\r\n' \
  >"$BIN/language/Zedish.LANG"

header() { head -c 15 "$1"; }
stamped_main() { [ "$(header "$1")" = "Florivane2 main" ]; }
plain() { [ "$(header "$1")" = "SQLite format 3" ]; }
second_in_settings() { grep -q "^PlantDataBase = $SECOND"$'\r'"\$" "$BIN/Florivane.prefs"; }
second_query() {
  local copy=$OUT/second-copy.sqlite
  unstamp_copy "$SECOND" "$copy"
  sql_query "$copy" "$@"
}
size_of() { stat -c%s "$1"; }
# open_file_menu <main window>: activates the main window and clicks the title of its File menu.
open_file_menu() {
  local x y
  xdotool windowactivate --sync "$1"
  wait_until 5 window_active "$1" || fail "the main window did not become active"
  read -r x y _ < <(client_geometry "$1")
  xdotool mousemove $((x + 14)) $((y + 10)) click 1
  read -r menu _ < <(wait_popup Florivane2 "$1" 40)
  [ -n "$menu" ] || fail "the File menu did not open"
  wait_settled
}

start_florivane files
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window"
wait_settled
eval "$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^X=/WX=/p; s/^Y=/WY=/p')"
plain "$FIRST" || fail "the first file is not plain while open"

# The open-database dialog (Ctrl+O), Browse through the keyboard, the second file typed in the
# requester, OK.
xdotool key ctrl+o
dialog=$(wait_window "Open Database - Main Plant Data File" 10) || fail "Ctrl+O opened no dialog"
wait_until 5 window_active "$dialog" || fail "the dialog did not take the keyboard"
wait_settled
screenshot open-database-dialog
xdotool key Tab space
requester=$(wait_window "Select database file" 10) || fail "Browse opened no file requester"
wait_until 5 window_active "$requester" || fail "the requester did not take the keyboard"
wait_settled
screenshot open-database-requester
xdotool key ctrl+a
xdotool type --delay 20 "$SECOND"
xdotool key Return
wait_until 10 window_gone "Select database file" || fail "the requester stayed open"
wait_settled
screenshot open-database-chosen
xdotool windowactivate --sync "$dialog"
wait_until 5 window_active "$dialog" || fail "the dialog did not become active again"
read -r DX DY _ < <(client_geometry "$dialog")
xdotool mousemove $((DX + 425)) $((DY + 270)) click 1
wait_until 15 window_gone "Open Database - Main Plant Data File" || { screenshot open-database-ok; fail "OK left the dialog open"; }
wait_until 10 second_in_settings || fail "the settings file does not name the second file"
stamped_main "$FIRST" || fail "the first file carries no stamp after the switch: $(header "$FIRST")"
plain "$SECOND" || fail "the second file is not plain while open: $(header "$SECOND")"
xxd -l 16 "$FIRST" >"$OUT/first-after-switch.xxd"
xxd -l 16 "$SECOND" >"$OUT/second-after-switch.xxd"
wait_settled
screenshot second-file-shown

# Compaction from its window (File menu), on the second file with its free pages.
before=$(size_of "$SECOND")
xdotool windowactivate --sync "$main"
wait_until 5 window_active "$main" || fail "the main window did not become active"
open_file_menu "$main"
xdotool key Up Up Up Return
compact=$(wait_window "Compact Database" 10) || fail "the File menu opened no compaction window"
wait_settled
screenshot compact-window
read -r CX CY _ < <(client_geometry "$compact")
xdotool mousemove $((CX + 320)) $((CY + 225)) click 1
wait_until 30 eval '[ "$(size_of "$SECOND")" -lt "$before" ]' || fail "the second file did not shrink ($before bytes)"
wait_settled
screenshot compact-done
plain "$SECOND" || fail "the second file is not plain after the compaction"
close_window "$compact"
wait_until 10 window_gone "Compact Database" || fail "the compaction window stayed open"

# The options window from the toolbar's File menu: its three pages, the new language, OK, Yes.
open_file_menu "$main"
xdotool key Up Up Return
options=$(wait_window "Configuration Options" 10) || fail "the File menu opened no options window"
wait_until 5 window_active "$options" || fail "the options window did not take the keyboard"
wait_settled
screenshot options-general
xdotool key ctrl+Tab
wait_settled
screenshot options-pictures
xdotool key ctrl+Tab
wait_settled
screenshot options-startup
xdotool key ctrl+Tab
wait_settled
read -r OX OY _ < <(client_geometry "$options")
xdotool mousemove $((OX + 110)) $((OY + 15 + 24 + 30)) click 1
wait_settled
xdotool key Down Return
wait_settled
screenshot options-language-chosen
xdotool mousemove $((OX + 305)) $((OY + 414)) click 1
question=$(wait_window "Zed language" 10) || fail "the language change asked no question"
wait_until 5 window_active "$question" || fail "the question did not take the keyboard"
wait_settled
screenshot options-restart-question
xdotool key alt+y
wait_exit "${pids[0]}" 20 || fail "the first process did not end for the restart"
[ "$RC" = 0 ] || fail "the first process ended with code $RC"
grep -q "^Language = Zedish"$'\r'"\$" "$BIN/Florivane.prefs" || fail "the settings file does not name the language"

# The new process: another pid, its options window titled in the new language.
wait_until 30 window_shown "Florivane" || fail "no main window after the restart"
restarted=$(shown_window_id "Florivane")
newpid=$(xdotool getwindowpid "$restarted")
[ -n "$newpid" ] && [ "$newpid" != "${pids[0]}" ] || fail "the restart shows no new process (pid '$newpid')"
wait_settled
open_file_menu "$restarted"
screenshot restarted-file-menu
xdotool key Up Up Return
translated=$(wait_window "Zed options" 10) || fail "the restarted program does not show the new language"
close_window "$translated"
wait_until 10 window_gone "Zed options" || fail "the options window stayed open"
plain "$SECOND" || fail "the restarted program does not use the second file"

close_window "$restarted"
wait_until 20 process_ended "$newpid" || fail "the restarted program did not end"
stamped_main "$FIRST" || fail "the first file is not stamped after the exit"
stamped_main "$SECOND" || fail "the second file is not stamped after the exit"
[ "$(second_query "SELECT Current_PlantName FROM Control WHERE CtrlNum = 1;")" = "$PLANT" ] ||
  fail "the second file's control row does not name its plant as shown"
[ "$(second_query "PRAGMA integrity_check;")" = ok ] || fail "the second file is damaged"
echo "PASS"

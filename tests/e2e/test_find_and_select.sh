#!/usr/bin/env bash
# Finding and selecting plants on real X windows. Find (Ctrl+F), a name typed, Return: the first
# plant of the hits is shown; Find Next (Alt+N) shows the next. On the select plants view a family
# chosen and "full sun" ticked, Search Now: the results list the plants that sqlite3 counts, and
# browsing the Selected set from the first result steps through exactly those plants (the visited
# plants are read back from the history the exit keeps). After the exit the settings file holds the
# results' column widths. A second start in small-screen mode shows the results as a tab of their
# own. Screenshots of the find window and of the results panel, normal and small-screen.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

WINDOWS=("[Windows]" "WinMax = 0" "MainWinX = 0" "MainWinY = 0" "MainWinW = 1000" "MainWinH = 740")
make_program_folder "[Config]" "SkipSplash = 1" "Toolbar = 1" "Statusbar = 1" "StartTab = 0" "DefaultTab = 0" \
  "${WINDOWS[@]}"

FAMILY=Ranunculaceae
# The finder's hits for "lavandula" (botanical names starting with it), in SortName order.
finds=$(main_file_query "SELECT rowid FROM Plant_Master WHERE (Name LIKE 'lavandula%') OR Name LIKE 'x lavandula%'
                         OR Name LIKE '+ lavandula%' ORDER BY SortName;")
[ "$(echo "$finds" | wc -l)" -ge 2 ] || fail "the sample has fewer than two Lavandula plants"
# The selector's plants for the family with full sun, in SortName order.
selected=$(main_file_query "SELECT p.rowid FROM Plant_Master p JOIN Plant_Family f ON p.FamilyID = f.FamilyID
                            WHERE f.Family = :family AND p.full_sun = 1 ORDER BY p.SortName;" family "$FAMILY")
count=$(echo "$selected" | wc -l)
[ "$count" -ge 3 ] || fail "the sample has fewer than three sunny $FAMILY"

start_florivane find-and-select
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window"
wait_settled
eval "$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^X=/WX=/p; s/^Y=/WY=/p')"

# Find: the shortcut opens the find window with the keyboard on its text.
xdotool key ctrl+f
find=$(wait_window "Find Plant Record" 15) || fail "Ctrl+F opened no find window"
wait_until 5 window_active "$find" || fail "the find window did not take the keyboard"
xdotool type --delay 50 "lavandula"
xdotool key Return
wait_settled
xdotool key alt+n
wait_settled
screenshot find-window
xdotool key alt+c
wait_until 10 window_gone "Find Plant Record" || fail "Alt+C left the find window shown"

# Select plants: the family chosen from its list, full sun ticked, Search Now.
xdotool windowactivate --sync "$main"
click_in 341 37
wait_settled
click_in 303 90
wait_settled
xdotool type --delay 80 "$FAMILY"
xdotool key Return
wait_settled
click_in 595 154
click_in 730 390
wait_settled
screenshot results-panel

# Browsing the Selected set from the first result, one step more than it holds.
xdotool mousemove $((WX + 168)) $((WY + 458)) click --repeat 2 --delay 80 1
wait_settled
for _ in $(seq 1 "$count"); do
  xdotool key ctrl+n
  wait_settled
done
wait_settled
screenshot browsing-selected

close_window "$main"
wait_exit "${pids[0]}" 20 || fail "closing the main window did not end the program"
[ "$RC" = 0 ] || fail "the program ended with code $RC"

# The history, newest first: the Selected set in reverse, then the two plants the finder showed.
expected=$( (echo "$selected" | tac; echo "$finds" | head -n 2 | tac) | tr '\n' ' ')
history=$(main_file_query "SELECT PMrowid FROM PM_History ORDER BY histrowindx LIMIT $((count + 2));" | tr '\n' ' ')
[ "$history" = "$expected" ] || fail "the visited plants were '$history', not '$expected'"
prefs=$BIN/Florivane.prefs
for key in MainSR0 MainSR1 MainSR2; do
  grep -q "^$key = 280"$'\r'"\$" "$prefs" || fail "the settings file has no $key line of the column width"
done
check_closed_state

# Small-screen mode: the results are a tab of their own.
sed -i 's/^SmallScreen = .*\r$//' "$prefs"
sed -i 's/^\[Config\]\r$/[Config]\r\nSmallScreen = 1\r/' "$prefs"
grep -q "^SmallScreen = 1"$'\r'"\$" "$prefs" || fail "the settings file did not take SmallScreen"
start_florivane small-screen
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window in small-screen mode"
wait_settled
xdotool windowactivate --sync "$main"
xdotool key alt+s
wait_settled
screenshot results-panel-small-screen
close_window "$main"
wait_exit "${pids[1]}" 20 || fail "closing the small-screen window did not end the program"
[ "$RC" = 0 ] || fail "the program ended with code $RC"
echo "PASS"

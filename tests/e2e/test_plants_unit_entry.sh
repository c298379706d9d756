#!/usr/bin/env bash
# The unit entry windows on real X windows, from the plant selector: a click into the minimum
# height opens the feet-and-inches window beside it, which takes the keyboard; feet and inches
# typed there change the height field, and its close box closes it. A click into the minimum
# temperature opens the Fahrenheit window, which takes the keyboard; a value typed there changes
# the temperature field. Screenshots of both windows.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

make_program_folder "[Config]" "SkipSplash = 1" "Toolbar = 1" "Statusbar = 1" "StartTab = 2" \
  "Imperial = 1" "Fahrenheit = 1" "ConvTips = 1"

# field_region <screenshot> <name> <x> <y>: the 40 x 20 field whose corner is at (x, y) of the
# main window's inner area, as a picture of its own.
field_region() {
  convert "$1" -crop "40x20+$((WX + $3))+$((WY + $4))" +repage "$OUT/$2.png"
}

start_florivane units
pids+=($PID)
main=$(wait_window "Florivane" 30) || fail "no main window"
wait_settled
eval "$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^X=/WX=/p; s/^Y=/WY=/p')"
screenshot selector
field_region "$OUT/selector.png" height-before 153 385

enter_feet_and_inches 171 395 3 3 imperial-entry
imperial=$IMPERIAL
field_region "$OUT/imperial-entry.png" height-after 153 385
[ "$(compare -metric AE "$OUT/height-before.png" "$OUT/height-after.png" null: 2>&1)" != 0 ] ||
  fail "the feet and inches typed did not change the height field"
close_window "$imperial"
wait_until 10 window_gone "Enter as English Imperial / US Customary" || fail "the close box left window 2 open"

field_region "$OUT/imperial-entry.png" temperature-before 776 290
click_in 791 300
fahrenheit=$(wait_window "Enter as Fahrenheit" 15) || fail "no Fahrenheit window"
wait_until 5 window_active "$fahrenheit" || fail "the Fahrenheit window did not take the keyboard"
wait_settled
xdotool type --delay 100 "14"
wait_settled
screenshot fahrenheit-entry
field_region "$OUT/fahrenheit-entry.png" temperature-after 776 290
[ "$(compare -metric AE "$OUT/temperature-before.png" "$OUT/temperature-after.png" null: 2>&1)" != 0 ] ||
  fail "the Fahrenheit value typed did not change the temperature field"
close_window "$fahrenheit"
wait_until 10 window_gone "Enter as Fahrenheit" || fail "the close box left window 3 open"

close_window "$main"
wait_exit "${pids[0]}" 15 || fail "closing the main window did not end the program"
[ "$RC" = 0 ] || fail "the program ended with code $RC"
echo "PASS"

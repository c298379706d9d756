#!/usr/bin/env bash
# Florivane2's window settings on real X windows: a start and an exit in which nothing was moved
# write every value of group Windows back as it was read, but for the start view's second bar,
# which the layout puts at the bottom of the work area while no bottom pane is open; sizes and
# places beyond any screen or at the ends of the number range give a window whole on the screen,
# and those fitted values are what is written back.
set -u
source "$E2E_DIR/e2e_lib.sh"
source "$E2E_DIR/florivane_lib.sh"

# run_with <name> <Windows lines...>: starts Florivane2 with those lines in group Windows, waits
# for its main window, notes its inner geometry in GEOMETRY, closes it and waits for the end.
run_with() {
  local name=$1
  shift
  rm -rf "$OUT/bin" "$OUT/run"
  make_program_folder "[Config]" "SkipSplash = 1" "Toolbar = 1" "Statusbar = 1" "[Windows]" "$@"
  start_florivane "$name"
  local pid=$PID
  pids+=($pid)
  local main
  main=$(wait_window "Florivane" 30) || fail "$name: no main window"
  wait_settled
  GEOMETRY=$(client_geometry "$main")
  close_window "$main"
  wait_exit "$pid" 15 || fail "$name: closing the main window did not end the program"
  [ "$RC" = 0 ] || fail "$name: the program ended with code $RC"
}

# written <key>: the value the exit wrote for that key of the settings file.
written() {
  tr -d '\r' <"$BIN/Florivane.prefs" | sed -n "s/^$1 = //p" | head -n 1
}

# Nothing moved: every value as read, the start view's second bar at the bottom of the work area.
kept=("WinMax = 0" "MainWinX = 40" "MainWinY = 30" "MainWinW = 1000" "MainWinH = 700" "MainSplitV = 700"
      "MainSplitH1-0 = 380" "MainSplitH2-0 = 500" "MainSplitH1-1 = 370" "MainSplitH2-1 = 520"
      "MainSplitH1-2 = 360")
run_with unchanged "${kept[@]}"
for line in "${kept[@]}"; do
  key=${line%% = *}
  [ "$key" = MainSplitH2-0 ] && continue
  [ "$(written "$key")" = "${line#* = }" ] || fail "$key was written as $(written "$key"), read as ${line#* = }"
done
bottom=$(written MainSplitH2-0)
[ "$bottom" -gt 500 ] && [ "$bottom" -lt 700 ] ||
  fail "the start view's second bar was written as $bottom, not at the bottom of its work area"

# Values no screen can hold: the window lies whole on the 1280 x 1024 screen and is usable.
for settings in "MainWinW = -500|MainWinX = 99999999999|MainWinY = 99999999999" \
                "MainWinH = -9223372036854775808|MainWinW = 9223372036854775807|MainWinX = -9223372036854775808"; do
  IFS='|' read -r -a lines <<<"$settings"
  run_with fitted "WinMax = 0" "${lines[@]}"
  read -r x y w h <<<"$GEOMETRY"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ] ||
    fail "with '$settings' the window lies at $x,$y, $w x $h, not whole on the screen"
  [ "$w" -ge 400 ] && [ "$h" -ge 300 ] || fail "with '$settings' the window is only $w x $h"
  for key in MainWinX MainWinY MainWinW MainWinH; do
    value=$(written "$key")
    [ "${#value}" -le 5 ] && [ "$value" -ge 0 ] || fail "with '$settings' $key was written back as '$value'"
  done
done
echo "PASS"

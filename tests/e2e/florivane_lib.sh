# Helpers of the end-to-end runs of Florivane2 (sourced after e2e_lib.sh).
# Each run works on its own copy of the program folder ($BIN: the programs and the sample
# database), with its own settings folders and lock folder, so runs never touch the build's files
# or each other.

# make_program_folder [settings lines...]: copies Florivane2, Keyvella and the sample database into
# $OUT/bin and writes Florivane.prefs there (UTF-8 with the byte-order mark, CRLF lines) from the
# given lines. Sets BIN.
make_program_folder() {
  BIN=$OUT/bin
  mkdir -p "$BIN" "$OUT/config" "$OUT/run"
  chmod 700 "$OUT/run"
  for f in Florivane2 Keyvella Florivane.gvb2; do
    [ -e "$PROGRAM_FOLDER/$f" ] || fail "no $f in $PROGRAM_FOLDER"
    cp "$PROGRAM_FOLDER/$f" "$BIN/"
  done
  {
    printf '\xef\xbb\xbf\r\n'
    for line in "$@"; do printf '%s\r\n' "$line"; done
  } > "$BIN/Florivane.prefs"
  export XDG_CONFIG_HOME=$OUT/config XDG_CONFIG_DIRS=$OUT/config-common XDG_RUNTIME_DIR=$OUT/run
}

# start_florivane <log name>: starts Florivane2 from $BIN (a child of this shell, so that its exit
# code can be read); sets PID.
start_florivane() {
  "$BIN/Florivane2" >"$OUT/$1.log" 2>&1 &
  PID=$!
}

# splash_shown: succeeds while a 520 x 354 window (the splash) is mapped.
splash_shown() {
  xwininfo -root -tree 2>/dev/null | grep -q ' 520x354+'
}

# wait_exit <pid> <seconds>: waits for the process (a child of this shell) to end and sets RC to
# its exit code; fails when it still runs after the given seconds.
wait_exit() {
  local pid=$1 limit=$2
  for _ in $(seq 1 $((limit * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; RC=$?; return 0; fi
    sleep 0.1
  done
  return 1
}

# close_window <window id>: asks the window manager to close the window (Alt+F4).
close_window() {
  xdotool windowactivate --sync "$1" 2>/dev/null
  sleep 0.3
  xdotool key alt+F4
}

# main_file_query <sql>: runs the query on a plain copy of the (stamped) main database.
main_file_query() {
  local copy=$OUT/main-copy.sqlite
  cp "$BIN/Florivane.gvb2" "$copy"
  printf 'SQLite format 3' | dd of="$copy" bs=1 count=15 conv=notrunc status=none
  sqlite3 "$copy" "$1"
}

# check_closed_state: the checks after a normal exit: the settings keys, the control row and the
# main file's stamp.
check_closed_state() {
  local prefs=$BIN/Florivane.prefs
  for key in WinMax MainWinX MainWinY MainWinW MainWinH MainSplitV MainSplitH1-0 MainSplitH2-0 \
             MainSplitH1-1 MainSplitH2-1 MainSplitH1-2; do
    grep -q "^$key = -\?[0-9]*"$'\r'"\$" "$prefs" || fail "the settings file has no $key line"
  done
  for key in SelectCultivars SelectSynonyms SelectNearColours; do
    grep -q "^$key = [01]"$'\r'"\$" "$prefs" || fail "the settings file has no $key line"
  done
  awk '/^\[Windows\]/{w=1} /^\[Config\]/{c=1} END{exit !(w && c)}' "$prefs" || fail "groups Windows and Config missing"
  [ "$(head -c 15 "$BIN/Florivane.gvb2")" = "Florivane2 main" ] || fail "the main file is not stamped"
  [ "$(main_file_query 'SELECT ProgVer FROM Control WHERE CtrlNum = 1;')" = "2.1.6" ] || fail "ProgVer is not 2.1.6"
}

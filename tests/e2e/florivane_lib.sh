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
  wait_until "$2" process_ended "$1" || return 1
  wait "$1"
  RC=$?
}

# close_window <window id>: asks the window manager to close the window (Alt+F4) once it is the
# active window.
close_window() {
  xdotool windowactivate --sync "$1" 2>/dev/null
  wait_until 5 window_active "$1" || fail "window $1 did not become active"
  xdotool key alt+F4
}

# unstamp_copy <stamped file> <copy>: copies a main file of the program and gives the copy the
# plain SQLite header in place of the program's kind stamp, so that sqlite3 opens it.
unstamp_copy() {
  cp "$1" "$2"
  printf 'SQLite format 3' | dd of="$2" bs=1 count=15 conv=notrunc status=none
}

# restamp <file>: writes the kind stamp of a main file over the plain SQLite header again.
restamp() {
  printf 'Florivane2 main' | dd of="$1" bs=1 count=15 conv=notrunc status=none
}

# sql_query <plain database> <statement> [name value]...: runs the fixed statement with each
# parameter :name bound to its value as text. The values reach sqlite3 through files that the
# statement reads, never as part of its text.
sql_query() {
  local database statement dir binds=()
  database=$(realpath "$1")
  statement=$2
  shift 2
  dir=$(mktemp -d "$OUT/sql.XXXXXX")
  while [ $# -ge 2 ]; do
    [[ $1 =~ ^[a-z_]+$ ]] || fail "the parameter name '$1' is not a plain name"
    printf '%s' "$2" >"$dir/$1"
    binds+=("INSERT INTO temp.sqlite_parameters(key, value) VALUES (':$1', CAST(readfile('$1') AS TEXT));")
    shift 2
  done
  (cd "$dir" && sqlite3 "$database" ".parameter init" "${binds[@]}" "$statement")
  local rc=$?
  rm -rf "$dir"
  return $rc
}

# main_file_query <statement> [name value]...: runs the query on a plain copy of the (stamped)
# main database, with its parameters bound as sql_query binds them.
main_file_query() {
  local copy=$OUT/main-copy.sqlite
  unstamp_copy "$BIN/Florivane.gvb2" "$copy"
  sql_query "$copy" "$@"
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

# remember_plant <name>: the control row of the (stamped) main file in $BIN names that plant, so
# that the program opens at it.
remember_plant() {
  local copy=$OUT/main-edit.sqlite
  unstamp_copy "$BIN/Florivane.gvb2" "$copy"
  sql_query "$copy" "UPDATE Control SET Current_PlantName = :name WHERE CtrlNum = 1;" name "$1"
  restamp "$copy"
  cp "$copy" "$BIN/Florivane.gvb2"
}

# click_in <x> <y>: a click at that place of the main window's inner area (WX, WY: its origin).
click_in() {
  xdotool mousemove $((WX + $1)) $((WY + $2)) click 1
}

# click_window <window id> <x> <y>: a click at that place of the window's inner area, read from
# the window where it is now (the window manager may still move a window it has just shown).
click_window() {
  local x y
  read -r x y _ < <(client_geometry "$1")
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
}

# enter_feet_and_inches <x> <y> <feet> <inches> <screenshot>: clicks the size field at that place
# of the main window, waits for the feet-and-inches window to take the keyboard, types the feet and
# the inches into its boxes and takes the screenshot. Leaves the window's id in IMPERIAL.
enter_feet_and_inches() {
  click_in "$1" "$2"
  IMPERIAL=$(wait_window "Enter as English Imperial / US Customary" 15) || fail "no feet-and-inches window"
  wait_until 5 window_active "$IMPERIAL" || fail "the feet-and-inches window did not take the keyboard"
  wait_settled
  xdotool type --delay 100 "$3"
  xdotool key Tab
  xdotool type --delay 100 "$4"
  wait_settled
  screenshot "$5"
}

# Helpers for end-to-end test scripts (sourced).

# Every limit of the waits below is multiplied by E2E_PATIENCE (default 4): a busy machine is slow
# to map windows, hand over the keyboard and draw, and a wait for a state ends as soon as the
# state is there, so only a run that fails waits longer.
PATIENCE=${E2E_PATIENCE:-4}

# wait_until <seconds> <command...>: runs the command every 0.05 s until it succeeds; fails
# (returns 1) when it has not succeeded within the given seconds. The command names something a
# person could see: a mapped window, a log line, a file, a process that has ended.
wait_until() {
  local limit=$1; shift
  for _ in $(seq 1 $((limit * 20 * PATIENCE))); do "$@" && return 0; sleep 0.05; done
  return 1
}

# shown_window_id <title>: prints the id of the first mapped window with exactly that title; fails
# when there is none.
shown_window_id() {
  local id
  id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  [ -n "$id" ] && echo "$id"
}

# window_shown <title> / window_gone <title>: whether a window with exactly that title is mapped.
window_shown() { shown_window_id "$1" >/dev/null; }
window_gone() { ! window_shown "$1"; }

# window_active <id>: whether the window is the active window.
window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$(($1))" ]; }

# clipboard_holds <text>: whether the clipboard holds exactly that text.
clipboard_holds() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

# process_ended <pid>: whether the process has ended.
process_ended() { ! kill -0 "$1" 2>/dev/null; }

# file_written <path>: whether the file exists and is not empty.
file_written() { [ -s "$1" ]; }

# log_has <file> <pattern>: whether the file holds a line matching the pattern.
log_has() { grep -q -- "$2" "$1" 2>/dev/null; }

# wait_window <title> [seconds]: prints the X window id of the first window with that exact
# title, waiting up to the given seconds (default 10); fails when none appears.
wait_window() {
  local title=$1 limit=${2:-10}
  if wait_until "$limit" window_shown "$title"; then shown_window_id "$title"; return 0; fi
  echo "window '$title' did not appear" >&2
  return 1
}

# screen_sum: a checksum of what the screen shows now.
screen_sum() { import -window root rgb:- 2>/dev/null | md5sum; }

# wait_settled [seconds]: waits until the screen stops changing (two looks 0.2 s apart show the
# same pixels), up to the given seconds (default 5): the windows have finished drawing what the
# last input asked for. Fails when the screen still changes at the end.
wait_settled() {
  local limit=${1:-5} before now
  before=$(screen_sum)
  for _ in $(seq 1 $((limit * 5 * PATIENCE))); do
    sleep 0.2
    now=$(screen_sum)
    [ "$now" = "$before" ] && return 0
    before=$now
  done
  return 1
}

# dark_pixels <window> <width>x<height>+<x>+<y>: prints how many pixels of that part of the
# window (inside its own coordinates) are darker than a third of white: drawn text and marks of
# an enabled control; a disabled control's grey text and an empty box have none.
dark_pixels() {
  import -window "$1" -crop "$2" png:- 2>/dev/null |
    convert png:- +repage -colorspace Gray -threshold 35% -format '%[fx:int((1-mean)*w*h)]' info: 2>/dev/null
}

# has_dark_pixels <window> <geometry> <count>: whether that part of the window holds more than
# that many dark pixels.
has_dark_pixels() { [ "$(dark_pixels "$1" "$2")" -gt "$3" ] 2>/dev/null; }

# screenshot <name>: saves the whole screen as $OUT/<name>.png.
screenshot() {
  import -window root "$OUT/$1.png"
}

# fail <message>: reports a failed check and ends the script.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_line <pattern> [seconds]: waits until the log file $log holds a line matching the pattern
# (default 15 seconds); else shows $log (and $err when set) and fails.
wait_line() {
  local pattern=$1 limit=${2:-15}
  wait_until "$limit" log_has "$log" "$pattern" && return 0
  echo "--- $log:" >&2; cat "$log" >&2
  [ -n "${err:-}" ] && { echo "--- $err:" >&2; cat "$err" >&2; }
  fail "no line '$pattern' in $log"
}

# client_geometry <window>: prints "x y width height" of the window's inner area on the screen.
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                           /^  Width/{w=$NF} /^  Height/{h=$NF} END{print x, y, w, h}'
}

# Programs a script starts are added to `pids`; they are ended when the script ends, and so is
# every other program the script still runs in the background, so that a script that fails while
# a program it forgot to list is running ends at once instead of waiting for that program.
pids=()
end_started_programs() {
  for p in "${pids[@]}" $(jobs -p); do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
}
trap end_started_programs EXIT

# is_viewable <window> / is_hidden <window>: whether the X window is mapped and viewable.
is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }
is_hidden() { ! is_viewable "$1"; }

# tray_icon_in <panel>: the id of the first icon (at least 10 pixels wide) docked in the panel.
tray_icon_in() {
  xwininfo -children -id "$1" | awk '/^     0x/ && match($0, / [0-9]+x[0-9]+[+-]/) {
    split(substr($0, RSTART + 1), size, "x"); if (size[1] + 0 >= 10) { print $1; exit } }'
}

# trayer_panel: prints the id of the notification area's panel window; fails while there is none.
trayer_panel() {
  local id
  id=$(xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/{print $1; exit}')
  [ -n "$id" ] && echo "$id"
}

# start_tray: starts a notification area (trayer, docked at the bottom right) and waits until its
# panel window is there; sets PANEL. Fails the script when it does not come.
start_tray() {
  trayer --edge bottom --align right --widthtype request --height 24 --SetDockType true \
         --SetPartialStrut true --expand true >"$OUT/trayer.log" 2>&1 &
  pids+=($!)
  wait_until 5 trayer_panel >/dev/null || fail "the notification area did not start"
  PANEL=$(trayer_panel)
}

# has_tray_icon: whether an icon is docked in the panel $PANEL.
has_tray_icon() { [ -n "$(tray_icon_in "$PANEL")" ]; }

# wait_tray_icon: waits until an icon is docked in $PANEL and prints its id; fails when none comes.
wait_tray_icon() {
  wait_until 5 has_tray_icon || return 1
  tray_icon_in "$PANEL"
}

# wait_popup <class> <other window> <minimum height> [maximum height]: waits up to 3 s (times the
# patience) for a
# visible window of that class, other than the one given and with a height in that range (a
# pop-up menu), and prints "id x y width height" of its inner area; prints nothing when none came.
wait_popup() {
  local class=$1 other=$2 low=$3 high=${4:-100000} w x y width height
  for _ in $(seq 1 $((30 * PATIENCE))); do
    for w in $(xdotool search --onlyvisible --class "$class" 2>/dev/null); do
      read -r x y width height < <(client_geometry "$w")
      if [ "$w" != "$other" ] && [ "$height" -gt "$low" ] && [ "$height" -lt "$high" ]; then
        echo "$w $x $y $width $height"
        return 0
      fi
    done
    sleep 0.1
  done
}

# closable <id>: the window manager allows closing the window (it has set its allowed actions).
closable() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -q _NET_WM_ACTION_CLOSE; }

# dialog_without_boxes <id> <name>: fails unless the window is typed a dialog and the window
# manager allows neither minimising nor maximising it.
dialog_without_boxes() {
  local types actions
  types=$(xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null)
  case $types in *_NET_WM_WINDOW_TYPE_DIALOG*) ;; *) fail "$2 is not typed a dialog: $types" ;; esac
  wait_until 5 closable "$1"
  actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
  case $actions in *_NET_WM_ACTION_CLOSE*) ;; *) fail "$2 cannot be closed: $actions" ;; esac
  case $actions in *_NET_WM_ACTION_MINIMIZE*) fail "$2 may be minimised: $actions" ;; esac
  case $actions in *_NET_WM_ACTION_MAXIMIZE*) fail "$2 may be maximised: $actions" ;; esac
  return 0
}

# transient_for <id> <owner id> <name>: fails unless the window is transient for the owner
# (WM_TRANSIENT_FOR names it), so that it stays above it.
transient_for() {
  local named
  named=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | awk '/window id #/ {print $NF}')
  [ -n "$named" ] && [ $((named)) -eq $(($2)) ] ||
    fail "$3 is not transient for window $2: $(xprop -id "$1" WM_TRANSIENT_FOR 2>&1)"
}

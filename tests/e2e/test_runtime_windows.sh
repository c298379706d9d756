#!/usr/bin/env bash
# The runtime's windows on real X windows under openbox: a window opened hidden exists on the
# display with its title (so another program finds it) and showing it maps that same window;
# staying on top keeps the window's id, hiding and showing included, and the window manager
# reports _NET_WM_STATE_ABOVE while it is set; tool windows and windows without the boxes are
# allowed neither minimising nor maximising, while a window with both boxes is; every owned window
# is transient for its owner (WM_TRANSIENT_FOR), so it stays above it, and one with a minimise box
# may still be minimised.
set -u
source "$E2E_DIR/e2e_lib.sh"

program="$TEST_PROGRAM_FOLDER/hidden_window"
log="$OUT/windows.log"
err="$OUT/windows.err"
mkfifo "$OUT/commands"
"$program" <"$OUT/commands" >"$log" 2>"$OUT/windows.err" &
pid=$!
pids+=($pid)
exec 3>"$OUT/commands"

# send <line>: sends a command and waits until the program has carried it out.
send() {
  echo "$1" >&3
  wait_line "^done $1\$"
}

# ids_of <title>: the ids of all windows with exactly that title, hidden ones included.
ids_of() {
  xdotool search --name "^$1\$" 2>/dev/null
}

# same_window <title> <id>: succeeds when the window with that title is the one with that id,
# asking again for up to a second, since a search made while the manager maps the window can
# miss it; a window made anew keeps its other id.
same_window() {
  for _ in $(seq 1 $((20 * PATIENCE))); do
    [ "$(ids_of "$1")" = "$2" ] && return 0
    sleep 0.05
  done
  return 1
}

# map_state <id>: IsViewable, IsUnMapped or IsUnviewable.
map_state() {
  xwininfo -id "$1" | awk '/Map State:/ { print $3 }'
}

# state_holds <id> <atom>: whether the window's _NET_WM_STATE holds the atom now.
state_holds() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -qw "$2"; }
state_lacks() { ! state_holds "$@"; }

# has_state <id> <atom> [seconds]: waits until the window's _NET_WM_STATE holds the atom (with 0
# seconds: whether it holds it now).
has_state() {
  [ "${3:-5}" = 0 ] && { state_holds "$1" "$2"; return; }
  wait_until "${3:-5}" state_holds "$1" "$2"
}

# lacks_state <id> <atom>: waits until the window's _NET_WM_STATE no longer holds the atom.
lacks_state() { wait_until 5 state_lacks "$1" "$2"; }

# allows_closing <id>: whether the window manager has set the window's allowed actions.
allows_closing() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -q _NET_WM_ACTION_CLOSE; }

# allowed <id>: the window's _NET_WM_ALLOWED_ACTIONS, waiting until the manager has set them.
allowed() {
  wait_until 5 allows_closing "$1"
  xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null
}

# motif_functions <id>: the functions field of the window's _MOTIF_WM_HINTS (a number).
motif_functions() {
  xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= *[^,]*, *\([^,]*\),.*/\1/p'
}

wait_line '^ready$' 15
wait_window "Stay On Top Test" 15 >/dev/null || fail "the test windows did not appear"

# 1. The hidden window is on the display, unmapped, and found by its title.
hidden=$(ids_of Keyvella)
[ "$(echo "$hidden" | grep -c .)" -eq 1 ] || fail "not one window titled Keyvella while it is hidden: '$hidden'"
[ "$(map_state "$hidden")" = IsUnMapped ] || fail "the hidden window is mapped: $(map_state "$hidden")"
[ -z "$(xdotool search --onlyvisible --name '^Keyvella$')" ] || fail "the hidden window is visible"
xwininfo -root -tree | grep -q "\"Keyvella\"" || fail "xwininfo -tree does not list the hidden window"
send "show 0"
same_window Keyvella "$hidden" || fail "showing made another window: $(ids_of Keyvella) instead of $hidden"
[ "$(map_state "$hidden")" = IsViewable ] || fail "the shown window is not mapped"
send "hide 0"
same_window Keyvella "$hidden" || fail "hiding again lost the window"

# 2. Staying on top: the same window throughout, with the state the manager reports.
ontop=$(ids_of "Stay On Top Test")
! has_state "$ontop" _NET_WM_STATE_ABOVE 0 || fail "the window is on top before it is asked to be"
send "ontop 1 1"
same_window "Stay On Top Test" "$ontop" || fail "staying on top made a new window: $(ids_of "Stay On Top Test") instead of $ontop"
has_state "$ontop" _NET_WM_STATE_ABOVE || fail "no _NET_WM_STATE_ABOVE after staying on top: $(xprop -id "$ontop" _NET_WM_STATE)"
send "hide 1"
send "show 1"
same_window "Stay On Top Test" "$ontop" || fail "showing after staying on top made a new window"
has_state "$ontop" _NET_WM_STATE_ABOVE || fail "the window is no longer on top after hiding and showing it"
send "ontop 1 0"
lacks_state "$ontop" _NET_WM_STATE_ABOVE || fail "still _NET_WM_STATE_ABOVE after it was switched off"
send "hide 1"
send "ontop 1 1"
send "show 1"
same_window "Stay On Top Test" "$ontop" || fail "the window changed while it was put on top hidden"
has_state "$ontop" _NET_WM_STATE_ABOVE || fail "a window put on top while hidden is not on top once shown"
start=$(ids_of "On Top From Start Test")
send "show 6"
same_window "On Top From Start Test" "$start" || fail "the window opened on top was made anew when shown"
has_state "$start" _NET_WM_STATE_ABOVE || fail "the window opened on top and hidden is not on top once shown"

# 3. Title bar boxes: what the window manager allows and what the Motif hints ask.
send "show 0"
for title in "Keyvella" "Tool Window Test" "Fixed Tool Window Test" "Tool Window With Boxes Test" "Close Box Only Test"; do
  id=$(ids_of "$title")
  actions=$(allowed "$id")
  case $actions in *_NET_WM_ACTION_CLOSE*) ;; *) fail "'$title' cannot be closed: $actions" ;; esac
  case $actions in *_NET_WM_ACTION_MINIMIZE*) fail "'$title' may be minimised: $actions" ;; esac
  case $actions in *_NET_WM_ACTION_MAXIMIZE*) fail "'$title' may be maximised: $actions" ;; esac
  functions=$(motif_functions "$id")
  [ $((functions & 0x18)) -eq 0 ] || fail "the Motif hints of '$title' ask for minimising or maximising: $functions"
done
actions=$(allowed "$(ids_of "All Boxes Test")")
case $actions in *_NET_WM_ACTION_MINIMIZE*) ;; *) fail "the window with both boxes may not be minimised: $actions" ;; esac
case $actions in *_NET_WM_ACTION_MAXIMIZE_HORZ*) ;; *) fail "the window with both boxes may not be maximised: $actions" ;; esac

# 4. Owned windows: transient for the owner, whatever their boxes.
owner=$(ids_of "Owner Test")
[ -n "$owner" ] || fail "no owner window"
for title in "Owned Minimise Box Test" "Owned All Boxes Test" "Owned Dialog Test" "Owned Tool Test" "Owned No Close Box Test"; do
  id=$(ids_of "$title")
  transient=$(xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | awk '/window id #/ {print $NF}')
  [ -n "$transient" ] && [ $((transient)) -eq $((owner)) ] ||
    fail "'$title' is not transient for its owner $owner: $(xprop -id "$id" WM_TRANSIENT_FOR)"
done
actions=$(allowed "$(ids_of "Owned Minimise Box Test")")
case $actions in *_NET_WM_ACTION_MINIMIZE*) ;; *) fail "the owned window with a minimise box may not be minimised: $actions" ;; esac
screenshot runtime-windows

echo "quit" >&3
wait_line '^end$'
exec 3>&-
wait "$pid" || fail "the test program ended with an error"
echo "runtime windows: hidden window $hidden found and shown as itself, on-top window $ontop kept, boxes as asked"

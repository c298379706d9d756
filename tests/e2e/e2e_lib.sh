# Helpers for end-to-end test scripts (sourced).

# wait_window <title> [seconds]: prints the X window id of the first window with that exact
# title, waiting up to the given seconds (default 10); fails when none appears.
wait_window() {
  local title=$1 limit=${2:-10} id
  for _ in $(seq 1 $((limit * 20))); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.05
  done
  echo "window '$title' did not appear" >&2
  return 1
}

# screenshot <name>: saves the whole screen as $OUT/<name>.png.
screenshot() {
  import -window root "$OUT/$1.png"
}

# fail <message>: reports a failed check and ends the script.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

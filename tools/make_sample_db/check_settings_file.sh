#!/usr/bin/env bash
# Checks the settings file that the build puts beside the program: the tool writes a new one with
# the byte-order mark, CR LF lines and the default settings naming the sample database; it keeps
# a file that is already there (an empty one too); and the build has put one into the program
# folder.
#     check_settings_file.sh <make_settings_file> <program folder settings file>
set -u
tool=$1 installed=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

prefs=$scratch/Florivane.prefs
"$tool" "$prefs" > "$scratch/first.log" 2>&1 || { cat "$scratch/first.log"; fail "the tool failed"; exit 1; }
[ "$(head -c 5 "$prefs" | od -An -tx1 | tr -d ' ')" = "efbbbf0d0a" ] || fail "the file does not begin with the mark and an empty line"
[ "$(tr -cd '\n' < "$prefs" | wc -c)" = "$(tr -cd '\r' < "$prefs" | wc -c)" ] || fail "not every line ends in CR LF"
text=$(tail -c +4 "$prefs" | tr -d '\r')
for line in "[Files]" "PlantDataBase = Florivane.gvb2" "PictureLib1 = PicLib1.gvb2" "[Config]" \
            "Language = English" "Portable = 0" "Toolbar = 1" "StartTab = 0" "DataBackColour = 13565439" \
            "SkipSplash = 0" "MenuPanel = 1"; do
  grep -qxF -- "$line" <<< "$text" || fail "no line '$line'"
done
[ "$(grep -c '^\[' <<< "$text")" = 2 ] || fail "groups other than Files and Config"
grep -q '^Tagline' <<< "$text" && fail "the tag line, which only a user writes, is in the file"

# A second run, and a run on a file of the user's (even an empty one), keep the file as it is.
before=$(sha256sum < "$prefs")
"$tool" "$prefs" > /dev/null 2>&1 || fail "the second run failed"
[ "$(sha256sum < "$prefs")" = "$before" ] || fail "the second run changed the file"
printf '[Config]\r\nToolbar = 0\r\n' > "$scratch/own.prefs"
: > "$scratch/empty.prefs"
for own in own empty; do
  before=$(sha256sum < "$scratch/$own.prefs")
  "$tool" "$scratch/$own.prefs" > /dev/null 2>&1 || fail "the run on the $own file failed"
  [ "$(sha256sum < "$scratch/$own.prefs")" = "$before" ] || fail "the $own file was replaced"
done
[ "$(ls "$scratch" | grep -c '\.tmp$')" = 0 ] || fail "a temporary file was left"

[ -s "$installed" ] || fail "no settings file at $installed"

[ $failures -eq 0 ] && echo "settings file: all checks passed"
exit $((failures > 0))

#!/bin/bash
# Checks the numbered objects of Florivane2: every window, control, image, menu event, font and
# timer number defined in a numbers header (src/*/*_numbers.h, Keyvella's own numbering apart) is
# used by one name only and lies inside its range. A definition whose comment says "A to B"
# reserves that whole range (its ...Last name marks the range's end). Prints each clash or stray number and fails when there is one.
# Usage: numbers_test.sh <source root>
set -u
root=${1:?usage: numbers_test.sh <source root>}
cd "$root" || exit 2

# The ranges of the kinds: windows 0-30, controls 0-761, menu events 0-125 and the extra menu
# events 126-199 of commands added since, images 0-93, fonts 0-19; timers have no fixed range.
# Windows beyond 30 are not numbered here: the runtime hands them out (a window opened with the
# free number -1 gets one from 100000 up).
declare -A lowest=([Window]=0 [Control]=0 [Menu]=0 [Image]=0 [Font]=0 [Timer]=0)
declare -A highest=([Window]=30 [Control]=761 [Menu]=199 [Image]=93 [Font]=19 [Timer]=2147483647)

headers=$(ls src/*/*_numbers.h | grep -v '^src/keyboard/')
# One line per number: kind value name file. The menus, toolbar and status bar listed after the
# menu events have a numbering of their own (kind MenuObject).
list=$(awk '
    FNR == 1 { objects = 0 }
    /^\/\/ ---- The menus, the toolbar and the status bar/ { objects = 1 }
    /^[[:space:]]*(enum|#[[:space:]]*define)[[:space:]]/ {
        print "Unreadable", 0, "a number not written as constexpr int: " $0, FILENAME; next
    }
    /^[[:space:]]*(inline[[:space:]]+)?constexpr[[:space:]]+int[[:space:]]+[A-Za-z0-9_]+[[:space:]]*=/ {
        line = $0; sub(/^[[:space:]]*(inline[[:space:]]+)?constexpr[[:space:]]+int[[:space:]]+/, "", line)
        name = line; sub(/[[:space:]]*=.*/, "", name)
        expr = line; sub(/^[^=]*=[[:space:]]*/, "", expr); sub(/;.*/, "", expr); gsub(/[[:space:]]+/, "", expr)
        if (expr ~ /^-?[0-9]+$/) value = expr + 0
        else if (expr ~ /^[A-Za-z_][A-Za-z0-9_]*$/ && (expr in known)) { known[name] = known[expr]; next }
        else if (match(expr, /^[A-Za-z_][A-Za-z0-9_]*[-+][0-9]+$/)) {
            base = expr; sub(/[-+].*/, "", base); offset = expr; sub(/^[A-Za-z_][A-Za-z0-9_]*/, "", offset)
            if (!(base in known)) { print "Unreadable", 0, name " = " expr " (unknown " base ")", FILENAME; next }
            value = known[base] + offset
        } else { print "Unreadable", 0, name " = " expr, FILENAME; next }
        known[name] = value
        kind = ""
        if (name ~ /^Window/) kind = "Window"
        else if (name ~ /^Control/) kind = "Control"
        else if (name ~ /^Image/) kind = "Image"
        else if (name ~ /^Font/) kind = "Font"
        else if (name ~ /^Timer/) kind = "Timer"
        else if (objects) kind = "MenuObject"
        else if (name ~ /^Menu/) kind = "Menu"
        if (kind == "") next
        stem = name; sub(/Last$/, "", stem)
        if (stem != name && rangeEnd[stem] == value) next
        last = value
        comment = $0
        if (sub(/^[^\/]*\/\/ */, "", comment) && comment ~ /^[0-9]+ to [0-9]+/) {
            split(comment, words, " ")
            if (words[1] == value) last = words[3]; sub(/[^0-9].*/, "", last)
            stem = name; sub(/First$/, "", stem); rangeEnd[stem] = last
        }
        for (v = value + 0; v <= last + 0; ++v) print kind, v, name, FILENAME
    }' $headers)

failures=0
while read -r kind value rest; do
    echo "cannot read the value of $rest"
    failures=$((failures + 1))
done < <(grep '^Unreadable ' <<<"$list")
list=$(grep -v '^Unreadable ' <<<"$list")
while read -r kind value; do
    echo "number $value of kind $kind is used by: $(awk -v k="$kind" -v v="$value" '$1 == k && $2 == v { printf "%s (%s) ", $3, $4 }' <<<"$list")"
    failures=$((failures + 1))
done < <(awk '{ print $1, $2 }' <<<"$list" | sort | uniq -d)
while read -r kind value name file; do
    [ -z "${lowest[$kind]+set}" ] && continue
    if [ "$value" -lt "${lowest[$kind]}" ] || [ "$value" -gt "${highest[$kind]}" ]; then
        echo "$file: $name = $value lies outside $kind numbers ${lowest[$kind]} to ${highest[$kind]}"
        failures=$((failures + 1))
    fi
done <<<"$list"
count=$(wc -l <<<"$list")
if [ $failures -gt 0 ]; then
    echo "$failures problem(s) among $count numbers"
    exit 1
fi
echo "$count numbers, each unique and in its range"

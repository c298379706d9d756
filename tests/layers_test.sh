#!/bin/bash
# Checks the layers of the code: every `#include "folder/..."` line under src/ and apps/ must name
# a folder that the including folder's layer may use. Prints each wrong include line and fails
# when there is one.
# Usage: layers_test.sh <source root>
set -u
root=${1:?usage: layers_test.sh <source root>}

# The folders each folder may include besides itself, lowest layer first: platform and codecs;
# the runtime; the database (SQLite, Qt Core and platform only); the tab bar control; the frame;
# the main window; the subsystems (the layers below and each other's headers); the application on
# top. Keyvella stands on the runtime and platform alone.
subsystems="plants lookup find lists pictures references exchange output"
declare -A allowed=(
    [platform]=""
    [codecs]=""
    [runtime]="platform codecs"
    [database]="platform"
    [tabbar]="runtime platform codecs"
    [frame]="database tabbar runtime platform codecs"
    [mainwindow]="frame database tabbar runtime platform codecs"
    [keyboard]="runtime platform codecs"
    [app]="$subsystems mainwindow frame database tabbar runtime platform codecs"
    [apps/florivane2]="app runtime platform"
    [apps/keyvella]="keyboard runtime platform"
)
for s in $subsystems; do
    allowed[$s]="$subsystems mainwindow frame database tabbar runtime platform codecs"
done

failures=0
cd "$root" || exit 2
while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    text=${rest#*:}
    included=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([^/"]+)\/.*/\1/' <<<"$text")
    case $file in
        src/*) folder=$(cut -d/ -f2 <<<"$file") ;;
        apps/*) folder=$(cut -d/ -f1-2 <<<"$file") ;;
    esac
    [ "$included" = "$folder" ] && continue
    if [ -z "${allowed[$folder]+set}" ]; then
        echo "$file:$line: folder $folder has no row in the layer table"
        failures=$((failures + 1))
        continue
    fi
    ok=0
    for a in ${allowed[$folder]}; do
        [ "$a" = "$included" ] && ok=1
    done
    if [ $ok = 0 ]; then
        echo "$file:$line: $folder may not include $included: $text"
        failures=$((failures + 1))
    fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^/"]+/' src apps --include='*.cpp' --include='*.h')

if [ $failures -gt 0 ]; then
    echo "$failures include line(s) break the layers"
    exit 1
fi
echo "every include keeps to the layers"

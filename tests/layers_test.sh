#!/bin/bash
# Checks the layers of the code under src/ and apps/. It fails, printing each wrong line, on:
# - an `#include "folder/..."` of a folder that the including folder's layer may not use;
# - an `#include <folder/...>` of a project folder (project headers are included with quotes);
# - a Qt Gui, Widgets or PrintSupport header outside runtime/ (Qt Core's strings, lists and
#   files are allowed everywhere), and an X11 header outside platform/;
# - a subsystem including a header of another subsystem that is not one of its service headers
#   (the table `services` below), and a subsystem of the list `standalone` including any header of
#   another subsystem;
# - a cycle among the folders' libraries, read from each `project_library(<folder> LINKS …)`.
# Usage: layers_test.sh <source root>
set -u
root=${1:?usage: layers_test.sh <source root>}

# The folders each folder may include besides itself, lowest layer first: platform and codecs;
# the runtime; the database (SQLite, Qt Core and platform only); the tab bar control; the frame;
# the main window; the subsystems (the layers below and each other's service headers); the
# application on top. Keyvella stands on the runtime and platform alone.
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

# The headers each subsystem offers the other subsystems (its numbers, its plug-in record and the
# services named here); every other header of a subsystem is its own.
declare -A services=(
    [plants]="plants_numbers.h plants_subsystem.h plant_editing.h plant_history.h plant_names.h plant_query.h
              plant_name_index.h plant_state.h plant_statements.h plant_units.h record_browsing.h record_form_modes.h
              record_sets.h"
    [lookup]="lookup_numbers.h lookup_subsystem.h lookup_services.h lookup_combos.h lookup_save.h
              colour_chooser_window.h"
    [find]="find_numbers.h find_subsystem.h find_conditions.h"
    [lists]="lists_numbers.h lists_subsystem.h list_adding.h list_panel.h"
    [pictures]="pictures_numbers.h pictures_subsystem.h picture_libraries.h picture_state.h"
    [references]="references_numbers.h references_subsystem.h"
    [exchange]="exchange_numbers.h exchange_subsystem.h"
    [output]="output_numbers.h output_subsystem.h"
)

# The subsystems that the others build on and that include no header of another subsystem: the
# others name their controls to them through service functions.
standalone="lookup"

# Qt Core headers that any folder may include.
qt_core="QtCore QString QChar QList QStringList QByteArray QFile QFileInfo QDir QLocale QRegularExpression QDateTime QVector"

cd "$root" || exit 2
project_folders=$(cd src && ls -d */ | tr -d /)
failures=0
fail() {
    echo "$1"
    failures=$((failures + 1))
}
is_in() {  # is_in <word> <list>
    local w
    for w in $2; do [ "$w" = "$1" ] && return 0; done
    return 1
}

while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    text=${rest#*:}
    case $file in
        src/*) folder=$(cut -d/ -f2 <<<"$file") ;;
        apps/*) folder=$(cut -d/ -f1-2 <<<"$file") ;;
    esac
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^/\"]+)/([^\"]+)\" ]]; then
        included=${BASH_REMATCH[1]}
        header=${BASH_REMATCH[2]}
        [ "$included" = "$folder" ] && continue
        if [ -z "${allowed[$folder]+set}" ]; then
            fail "$file:$line: folder $folder has no row in the layer table"
            continue
        fi
        if ! is_in "$included" "${allowed[$folder]}"; then
            fail "$file:$line: $folder may not include $included: $text"
        elif is_in "$folder" "$standalone" && is_in "$included" "$subsystems"; then
            fail "$file:$line: $folder includes no header of another subsystem: $text"
        elif is_in "$folder" "$subsystems" && is_in "$included" "$subsystems" &&
             ! is_in "$header" "${services[$included]}"; then
            fail "$file:$line: $included/$header is not a service header of $included: $text"
        fi
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^/\>]+)(/[^\>]*)?\> ]]; then
        first=${BASH_REMATCH[1]}
        if [ -n "${BASH_REMATCH[2]}" ] && is_in "$first" "$project_folders"; then
            fail "$file:$line: a project header is included with quotes, not angle brackets: $text"
        elif [[ $first == X11 ]] && [ "$folder" != platform ]; then
            fail "$file:$line: X11 is included only in platform/: $text"
        elif [[ $first =~ ^Q ]] && [ "$folder" != runtime ] && ! is_in "$first" "$qt_core"; then
            fail "$file:$line: Qt Gui and Widgets are included only in runtime/: $text"
        fi
    fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' src apps --include='*.cpp' --include='*.h')

# The link graph of the project's folders, and a depth-first search for a cycle in it.
declare -A links=()
for cmake in src/*/CMakeLists.txt; do
    folder=$(cut -d/ -f2 <<<"$cmake")
    declared=$(tr '\n' ' ' <"$cmake" | grep -oE "project_library\([[:space:]]*$folder[[:space:]]+LINKS[^)]*\)" |
               sed -E 's/project_library\([[:space:]]*[^[:space:]]+[[:space:]]+LINKS//; s/\)$//')
    for l in $declared; do
        is_in "$l" "$project_folders" && links[$folder]="${links[$folder]:-} $l"
    done
done
declare -A state=()  # 1 on the current path, 2 done
path=()
visit() {
    local node=$1 next
    state[$node]=1
    path+=("$node")
    for next in ${links[$node]:-}; do
        if [ "${state[$next]:-0}" = 1 ]; then
            fail "the libraries link in a cycle: ${path[*]} $next"
        elif [ "${state[$next]:-0}" = 0 ]; then
            visit "$next"
        fi
    done
    unset 'path[${#path[@]}-1]'
    state[$node]=2
}
for folder in $project_folders; do
    [ "${state[$folder]:-0}" = 0 ] && visit "$folder"
done

if [ $failures -gt 0 ]; then
    echo "$failures line(s) or link(s) break the layers"
    exit 1
fi
echo "every include and link keeps to the layers"

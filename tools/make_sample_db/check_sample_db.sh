#!/usr/bin/env bash
# Checks the sample main database: the tool makes a fresh one in a scratch folder; an unstamped
# copy must open in the sqlite3 shell with the full schema, at least 150 plants and no lookup id
# that points to no row; the tool must keep a file that is already there; and the build must
# have put a main database into the program folder.
#     check_sample_db.sh <make_sample_db> <sample data folder> <program folder database>
set -u
tool=$1 data=$2 installed=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect <what> <wanted> <SQL>: runs the SQL on the unstamped copy and compares its output.
expect() {
  local got
  got=$(sqlite3 -batch "$scratch/copy.gvb2" "$3" 2>&1)
  [ "$got" = "$2" ] || fail "$1: wanted '$2', got '$got'"
}

db=$scratch/Florivane.gvb2
"$tool" "$data" "$db" > "$scratch/first.log" 2>&1 || { cat "$scratch/first.log"; fail "the tool failed"; exit 1; }

# The file rests with the main kind stamp and SQLite's zero byte after it.
[ "$(head -c 15 "$db")" = "Florivane2 main" ] || fail "the file does not begin with the main stamp"
[ "$(od -An -tx1 -j15 -N1 "$db" | tr -d ' ')" = "00" ] || fail "byte 15 is not zero"

cp "$db" "$scratch/copy.gvb2"
printf 'SQLite format 3' | dd of="$scratch/copy.gvb2" bs=15 count=1 conv=notrunc status=none

expect "integrity" "ok" "PRAGMA integrity_check;"
expect "tables" "20" "SELECT count(*) FROM sqlite_master WHERE type='table';"
expect "picture libraries inside the file" "PicBlob1 PicBlob2 PictureLib1 PictureLib2 PictureLib3" \
  "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master WHERE name GLOB 'PicBlob*' OR name GLOB 'PictureLib*' ORDER BY name);"
expect "indexes" "9" "SELECT count(*) FROM sqlite_master WHERE type='index' AND sql IS NOT NULL;"
expect "Plant_Master columns" "48" "SELECT count(*) FROM pragma_table_info('Plant_Master');"
expect "at least 150 plants" "1" "SELECT count(*) >= 150 FROM Plant_Master;"
expect "control row" "1|2.1.6|1" \
  "SELECT DBRelease, ProgVer, (SELECT count(*) FROM Plant_Master WHERE Name = Current_PlantName) FROM Control WHERE CtrlNum = 1;"
expect "current list" "1" "SELECT count(*) FROM Plant_List_Name WHERE List_Name = (SELECT Current_List FROM Control);"

# Every lookup id of a plant names a live row; every plant has a family and a type.
for pair in "FamilyID Plant_Family FamilyID" "TypeID Plant_Type TypeID" "habitid Shape habitid" \
            "leafid Leaf leafid" "OriginID OriginArea OriginID" "leaf_colour_code Colour colour_code" \
            "flower_colour_code Colour colour_code" "fruit_colour_code Colour colour_code" \
            "stem_colour_code Colour colour_code"; do
  set -- $pair
  expect "plants whose $1 names no row" "0" \
    "SELECT count(*) FROM Plant_Master WHERE $1 IS NOT NULL AND $1 NOT IN (SELECT $3 FROM $2 WHERE Upd > -1);"
done
expect "plants without family or type" "0" "SELECT count(*) FROM Plant_Master WHERE FamilyID IS NULL OR TypeID IS NULL;"
expect "origin areas lying in no area" "0" \
  "SELECT count(*) FROM OriginArea AS a WHERE (a.InId IS NOT NULL AND a.InId NOT IN (SELECT OriginID FROM OriginArea))
     OR (a.In2Id IS NOT NULL AND a.In2Id NOT IN (SELECT OriginID FROM OriginArea));"
expect "list entries of no plant or list" "0" \
  "SELECT count(*) FROM Plant_List WHERE Name NOT IN (SELECT Name FROM Plant_Master)
     OR List_Name NOT IN (SELECT List_Name FROM Plant_List_Name) OR SortName IS NOT
     (SELECT SortName FROM Plant_Master WHERE Plant_Master.Name = Plant_List.Name);"
expect "lists with entries" "1" "SELECT count(DISTINCT List_Name) >= 2 FROM Plant_List;"

# The photographs: one stored in library 1 and one in library 2, byte for byte as their package
# ships them, and two linked files of library 3 beside the database; each names its source and
# licence in its note, and its row gives the picture's own size.
expect "pictures per library" "1|1|2" \
  "SELECT (SELECT count(*) FROM PictureLib1), (SELECT count(*) FROM PictureLib2), (SELECT count(*) FROM PictureLib3);"
expect "pictures of no sample plant" "0" \
  "SELECT count(*) FROM (SELECT Name FROM PictureLib1 UNION ALL SELECT Name FROM PictureLib2 UNION ALL
     SELECT Name FROM PictureLib3) WHERE Name NOT IN (SELECT Name FROM Plant_Master);"
expect "notes without source and licence" "0" \
  "SELECT count(*) FROM (SELECT PicNote FROM PictureLib1 UNION ALL SELECT PicNote FROM PictureLib2 UNION ALL
     SELECT PicNote FROM PictureLib3) WHERE PicNote NOT LIKE '%mate-backgrounds%' OR PicNote NOT LIKE '%GPL-2+%';"
for n in 1 2; do
  source=$(sqlite3 -batch "$scratch/copy.gvb2" "SELECT path FROM PictureLib$n;")
  (cd "$scratch" && sqlite3 -batch copy.gvb2 "SELECT writefile('blob$n', Picture) FROM PicBlob$n;" > /dev/null)
  cmp -s "$scratch/blob$n" "$source" || fail "the picture of library $n differs from $source"
  expect "library $n sizes" "$(identify -format '%w|%h' "$source")|$(stat -c %s "$source")" \
    "SELECT picwidth, picheight, filesize FROM PictureLib$n;"
done
while IFS='|' read -r path width height; do
  case $path in "$scratch/PicLib3/"?/*) ;; *) fail "linked file $path lies outside the folder PicLib3 beside the database" ;; esac
  [ "$(identify -format '%m|%w|%h' "$path" 2>/dev/null)" = "JPEG|$width|$height" ] || fail "linked file $path is no JPEG of $width x $height"
done < <(sqlite3 -batch "$scratch/copy.gvb2" "SELECT path, picwidth, picheight FROM PictureLib3;")

# The data carries the release number and plausible values in the program's units and codes.
expect "rows of another release" "0" \
  "SELECT (SELECT count(*) FROM Plant_Master WHERE Upd <> 1) + (SELECT count(*) FROM Plant_Family WHERE Upd <> 1)
        + (SELECT count(*) FROM Colour WHERE Upd <> 1) + (SELECT count(*) FROM OriginArea WHERE Upd <> 1)
        + (SELECT count(*) FROM Leaf WHERE Upd <> 1) + (SELECT count(*) FROM Shape WHERE Upd <> 1)
        + (SELECT count(*) FROM Plant_Type WHERE Upd <> 1);"
expect "rows without time" "0" \
  "SELECT (SELECT count(*) FROM Plant_Master WHERE [When] NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]')
        + (SELECT count(*) FROM Leaf WHERE RecWhen IS NULL);"
expect "lookup rows without check text" "0" \
  "SELECT (SELECT count(*) FROM Plant_Family WHERE checktext IS NOT Family) + (SELECT count(*) FROM Shape WHERE checktext IS NOT growth_habit)
        + (SELECT count(*) FROM Leaf WHERE checktext IS NOT LeafShape) + (SELECT count(*) FROM OriginArea WHERE checktext IS NOT Origin)
        + (SELECT count(*) FROM Plant_Type WHERE checktext IS NOT type);"
expect "codes outside their tables" "0" \
  "SELECT count(*) FROM Plant_Master WHERE growth_rate NOT IN (10,30,50,70,90) OR PH_preference NOT IN (0,5,6,7,8,9)
     OR PH_tolerance NOT IN (0,5,6,7,8,9) OR SeasonID NOT BETWEEN 1 AND 17 OR zone NOT BETWEEN 1 AND 13
     OR zonemax < zone OR minimum_temp NOT BETWEEN -9000 AND 3000 OR height <= 0 OR width <= 0;"
expect "sort names" "0" "SELECT count(*) FROM Plant_Master WHERE SortName IS NULL OR SortName <> lower(SortName);"
expect "Abelia sort name" "abelia grandiflora francis mason" \
  "SELECT SortName FROM Plant_Master WHERE Name = 'Abelia x grandiflora ''Francis Mason''';"
expect "white screen colour" "16777215" "SELECT screen_code1 FROM Colour WHERE colour = 'white';"
expect "red screen colour has red in the low byte" "1" \
  "SELECT (screen_code1 & 255) > ((screen_code1 >> 16) & 255) FROM Colour WHERE colour = 'red';"

# A second run keeps the file byte for byte, and a foreign file at the target is left alone.
before=$(sha256sum < "$db")
"$tool" "$data" "$db" > /dev/null 2>&1 || fail "the second run failed"
[ "$(sha256sum < "$db")" = "$before" ] || fail "the second run changed the file"
echo "not a database" > "$scratch/other.gvb2"
"$tool" "$data" "$scratch/other.gvb2" > /dev/null 2>&1 || fail "the run on a foreign file failed"
[ "$(cat "$scratch/other.gvb2")" = "not a database" ] || fail "a foreign file was replaced"
[ ! -e "$scratch/other.gvb2.making" ] && [ ! -e "$scratch/Florivane.gvb2.making" ] || fail "a temporary file was left"

# A fault in the data makes no file.
cp -r "$data" "$scratch/bad"
sed -i 's/^Family: Rosaceae$/Family: Rosaceaa/' "$scratch"/bad/plants/*.txt
if "$tool" "$scratch/bad" "$scratch/bad.gvb2" > "$scratch/bad.log" 2>&1; then
  fail "data naming an unknown family was accepted"
fi
grep -q 'Rosaceaa' "$scratch/bad.log" || fail "the fault line does not name the unknown family"
[ ! -e "$scratch/bad.gvb2" ] || fail "faulty data left a database file"

# The build put the sample database into the program folder (stamped at rest, plain while in use).
head=$(head -c 15 "$installed" 2>/dev/null)
[ "$head" = "Florivane2 main" ] || [ "$head" = "SQLite format 3" ] || fail "no main database at $installed"

[ $failures -eq 0 ] && echo "sample database: all checks passed"
exit $((failures > 0))

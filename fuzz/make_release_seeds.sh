#!/usr/bin/env bash
# Makes the seed corpus of the release-reading target from the sample data release that the
# normal build makes: the release cut down to a few rows of every table on 512-byte pages, as a
# stamped main file, as a plain SQLite file, with deletion journals, as a picture library file of
# its own, with a table lacking columns, and the regression inputs kept in the exchange tests.
#   bash fuzz/make_release_seeds.sh <program folder of a normal build> <corpus folder>
set -euo pipefail

program=${1:?program folder of a normal build}
corpus=${2:?corpus folder}
source_root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$corpus"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# stamp <file> <text>: writes the 15 bytes of <text> over the start of <file>.
stamp() { printf '%s' "$2" | dd of="$1" bs=1 count=15 conv=notrunc status=none; }

base=$work/base.gvb2
cp "$program/Florivane-release-2.gvb2" "$base"
stamp "$base" "SQLite format 3"
sqlite3 "$base" <<'SQL'
DELETE FROM Colour WHERE rowid NOT IN (SELECT rowid FROM Colour LIMIT 3);
DELETE FROM Leaf WHERE rowid NOT IN (SELECT rowid FROM Leaf LIMIT 3);
DELETE FROM OriginArea WHERE rowid NOT IN (SELECT rowid FROM OriginArea LIMIT 3);
DELETE FROM Plant_Family WHERE rowid NOT IN (SELECT rowid FROM Plant_Family LIMIT 3);
DELETE FROM Plant_Type WHERE rowid NOT IN (SELECT rowid FROM Plant_Type LIMIT 3);
DELETE FROM Shape WHERE rowid NOT IN (SELECT rowid FROM Shape LIMIT 3);
DELETE FROM Plant_Master WHERE rowid NOT IN (SELECT rowid FROM Plant_Master LIMIT 3);
DELETE FROM Reference WHERE rowid NOT IN (SELECT rowid FROM Reference LIMIT 2);
DELETE FROM PictureLib1 WHERE Counter NOT IN (SELECT Counter FROM PictureLib1 LIMIT 1);
DELETE FROM PicBlob1 WHERE Counter NOT IN (SELECT Counter FROM PictureLib1);
UPDATE PicBlob1 SET Picture = x'89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c4890000000d49444154789c63f8ffff3f0005fe02fea7d6a4d40000000049454e44ae426082';
UPDATE PictureLib1 SET filesize = 70;
INSERT INTO PictureLib3 (Name,filesize,path,Upd,[When]) SELECT Name,5,'/srv/p.jpg',Upd,[When] FROM Plant_Master LIMIT 1;
PRAGMA page_size = 512;
VACUUM;
SQL

cp "$base" "$corpus/plain.gvb2"
cp "$base" "$corpus/main.gvb2"
stamp "$corpus/main.gvb2" "Florivane2 main"

cp "$base" "$work/deletes.gvb2"
sqlite3 "$work/deletes.gvb2" "INSERT INTO PM_Deletes (Name,Upd,orig_when,del_when) SELECT Name,Upd,[When],[When] FROM Plant_Master LIMIT 1;
  INSERT INTO Pic_Deletes (Counter,LibNum,Name,Upd,orig_when,del_when) SELECT Counter,1,Name,Upd,[When],[When] FROM PictureLib1;
  INSERT INTO Pic_Deletes (Counter,LibNum,Name,Upd,orig_when,del_when) VALUES (1,3,'Acer campestre',30,'2024-01-01 00:00:00','2024-01-01 00:00:00');
  VACUUM;"
cp "$work/deletes.gvb2" "$corpus/deletes.gvb2"

cp "$base" "$work/library.gvb2"
sqlite3 "$work/library.gvb2" "DROP TABLE Plant_Master; DROP TABLE PictureLib3; DROP TABLE PictureLib2; DROP TABLE PicBlob2; VACUUM;"
cp "$work/library.gvb2" "$corpus/library1.gvb2"
stamp "$corpus/library1.gvb2" "Florivane2 lib1"

cp "$base" "$work/columns.gvb2"
sqlite3 "$work/columns.gvb2" "ALTER TABLE Reference DROP COLUMN Target; ALTER TABLE Shape DROP COLUMN growth_habit; VACUUM;"
cp "$work/columns.gvb2" "$corpus/columns.gvb2"

for file in "$source_root"/tests/exchange/release_regressions/*; do
  [ -f "$file" ] && cp "$file" "$corpus/"
done
ls -l "$corpus"

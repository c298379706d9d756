#!/usr/bin/env bash
# Checks that the program folder holds what a user runs and its data, and nothing else: the two
# programs, the sample main database with the folder of its linked pictures (PicLib3), the sample
# data release and the settings file. Test, benchmark and build programs belong in their own
# folders. Prints each name that does not belong and fails on it; fails too
# when a program or the sample database is missing.
# Usage: check_program_folder.sh <program folder>
set -u
folder=$1
allowed=(Florivane2 Keyvella Florivane.gvb2 Florivane-release-2.gvb2 Florivane.prefs PicLib3)
required=(Florivane2 Keyvella Florivane.gvb2)
rc=0
for name in "${required[@]}"; do
  [ -e "$folder/$name" ] || { echo "missing from the program folder: $name"; rc=1; }
done
while IFS= read -r -d '' path; do
  name=${path##*/}
  found=0
  for ok in "${allowed[@]}"; do [ "$name" = "$ok" ] && found=1; done
  [ "$found" = 1 ] || { echo "does not belong in the program folder: $name"; rc=1; }
done < <(find "$folder" -mindepth 1 -maxdepth 1 -print0)
exit $rc

#!/usr/bin/env bash
# Runs the controls benchmark on a private X server with openbox, as the e2e tests run.
# Usage: run_on_x.sh <program folder> [benchmark arguments...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "$1" && pwd)
shift
script=$(mktemp)
printf '"$PROGRAM_FOLDER/bench_runtime_controls" %s\n' "$*" >"$script"
bash "$here/../../tests/e2e/run_under_x.sh" "$script" "$folder" "$(mktemp -d)"
rm -f "$script"

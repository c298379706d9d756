#!/usr/bin/env bash
# Runs the controls benchmark on a private X server with openbox, as the e2e tests run.
# Usage: run_on_x.sh <benchmark folder (build/bench)> [benchmark arguments...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "$1" && pwd)
shift
script=$(mktemp)
printf '%q ' "$folder/bench_runtime_controls" "$@" >"$script"
bash "$here/../../tests/e2e/run_under_x.sh" "$script" "$folder" "$(mktemp -d)" "$folder"
rm -f "$script"

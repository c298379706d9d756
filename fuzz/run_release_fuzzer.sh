#!/usr/bin/env bash
# Runs the release-reading target for the given number of seconds on <workers> cores, seeded by
# make_release_seeds.sh from the normal build's sample release. Crashing inputs are left in
# <build>/artifacts/release/; copy them to tests/exchange/release_regressions/ and fix the reader.
# Each worker's output and statistics are in <build>/release-<n>.log (libFuzzer's fuzz-<n>.log).
#   bash fuzz/run_release_fuzzer.sh <fuzz build folder> <program folder> [seconds, default 60] [workers, default 2]
set -euo pipefail

build=$(cd "${1:?fuzz build folder}" && pwd)
program=${2:?program folder of a normal build}
seconds=${3:-60}
workers=${4:-2}
source_root=$(cd "$(dirname "$0")/.." && pwd)
corpus=$build/corpus/release
found=$build/found/release
artifacts=$build/artifacts/release
mkdir -p "$corpus" "$found" "$artifacts"
bash "$source_root/fuzz/make_release_seeds.sh" "$program" "$corpus" >/dev/null

cd "$build"
status=0
"$build/fuzz_release" "$found" "$corpus" -jobs="$workers" -workers="$workers" \
  -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -malloc_limit_mb=1200 -max_len=65536 \
  -artifact_prefix="$artifacts/" -print_final_stats=1 -print_coverage=0 >"$build/release-run.log" 2>&1 || status=$?
for ((n = 0; n < workers; n++)); do
  log=$build/fuzz-$n.log
  [ -f "$log" ] || continue
  echo "== worker $n: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') runs," \
       "$(grep -E '^#[0-9]+' "$log" | tail -1)"
done
echo "== $(ls "$artifacts" | wc -l) artifacts, $(ls "$found" | wc -l) inputs in the corpus"
exit $status

#!/usr/bin/env bash
# Measures the program's speed: builds what the benchmarks need, generates their databases, runs
# every benchmark program of bench/ (each bench_* program the build puts into build/bench) and,
# beside each figure, a reference in the same run, and prints one table: figure, its fastest /
# median / slowest run, the same of its reference, the ratio of the medians. Start-up is timed as
# a whole process from exec until the main window is mapped on a private X server (splash
# skipped), against a bare Qt window, with the peak memory of each until then, also with ten
# generated 4000 x 3000 pictures on the plant it shows first, and once more at 1,000,000 plants.
# Above the table: the date, the commit, the machine's load, processors and free memory at the
# start; below it, the wall time of each step. The generated plant databases are kept in
# build/bench/databases by their plant count and used again while the sample database and the
# generator stay the same.
# Usage: bash bench/run_all.sh [--quick]
#   --quick  each figure a few times on the smaller database (50,000 plants), to check the command;
#            the second start-up at 250,000 plants instead of 1,000,000.
# BUILD_DIR (default build/) and JOBS (default 3) change where and how wide it builds.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
jobs=${JOBS:-3}

# machine_state <quick>: the date, the commit and the state of the machine, one fact a line.
machine_state() {
  local commit load memory
  commit=$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)
  [ -n "$(git -C "$root" status --porcelain --untracked-files=no 2>/dev/null)" ] && commit="$commit (with uncommitted changes)"
  load=$(cut -d ' ' -f 1-3 /proc/loadavg)
  memory=$(awk '/^MemTotal:/ { t = $2 } /^MemFree:/ { f = $2 } /^MemAvailable:/ { a = $2 }
    END { printf "%.1f GB free, %.1f GB available of %.1f GB", f / 1048576, a / 1048576, t / 1048576 }' /proc/meminfo)
  echo "date: $(date -u '+%Y-%m-%d %H:%M:%S UTC')"
  echo "commit: $commit"
  echo "run: $([ "$1" = 1 ] && echo "--quick" || echo "full")"
  echo "load average at the start (1, 5, 15 min): $load"
  echo "processors: $(nproc)"
  echo "memory: $memory"
}

if [ "${RUN_ALL_UNDER_X:-}" != 1 ]; then
  quick=0
  [ "${1:-}" = --quick ] && quick=1
  started=$(date +%s.%N)
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/out"
  machine_state "$quick" >"$work/out/machine.state"
  export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=true
  if [ ! -f "$build/build.ninja" ]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null || exit 1
  fi
  echo "building..." >&2
  cmake --build "$build" -j "$jobs" >"$build/bench_build.log" 2>&1 || { tail -20 "$build/bench_build.log"; exit 1; }
  echo "build $(awk -v s="$started" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }') s" >"$work/steps"
  # The cached databases hold for the sample database and the generator they were made from.
  cache=$build/bench/databases
  stamp=$(stat -c '%s %Y' "$build/bin/Florivane.gvb2" "$build/bench/bench_make_plant_database" 2>/dev/null | tr '\n' ' ')
  if [ "$(cat "$cache/stamp" 2>/dev/null)" != "$stamp" ]; then
    rm -rf "$cache"
    mkdir -p "$cache"
    echo "$stamp" >"$cache/stamp"
  fi
  export BENCH_DATABASE_CACHE=$cache
  export RUN_ALL_UNDER_X=1 RUN_ALL_QUICK=$quick RUN_ALL_WORK=$work RUN_ALL_BUILD=$build
  bash "$root/tests/e2e/run_under_x.sh" "$root/bench/run_all.sh" "$build/bin" "$work/x" "$build/tests" || exit 1
  python3 "$root/bench/figures_table.py" "$work/out"
  rc=$?
  echo
  echo "wall time of each step:"
  sed 's/^/  /' "$work/steps"
  echo "  whole run, the build included: $(awk -v s="$started" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }') s"
  exit $rc
fi

# From here on: under the private X server (DISPLAY set, QT_QPA_PLATFORM=xcb).
quick=$RUN_ALL_QUICK
work=$RUN_ALL_WORK
bench=$RUN_ALL_BUILD/bench
bin=$RUN_ALL_BUILD/bin
out=$work/out
mkdir -p "$out"
# shown: the records the record display benchmark steps through (0: every one); saves: the saves
# timed; outputs: the runs of the printed and written outputs; transfers: the runs of the import,
# the extract and the compaction, each seconds long; minimum: the least time Google Benchmark
# spends on each of its benchmarks.
if [ "$quick" = 1 ]; then
  big=50000 small=50000 runs=3 startups=3 shown=5000 saves=100 outputs=2 transfers=2 minimum=0.1
else
  big=200000 small=50000 runs=21 startups=11 shown=0 saves=500 outputs=9 transfers=3 minimum=0.5
fi

# step <name> <command...>: runs one step and adds its wall time to the list of steps.
step() {
  local name=$1 start rc
  shift
  start=$(date +%s.%N)
  "$@"
  rc=$?
  echo "$name $(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }') s" >>"$work/steps"
  return $rc
}

# run <name> <command...>: runs one benchmark program, its output kept as <name>.txt.
run() {
  local name=$1
  shift
  echo "running $name..." >&2
  if ! step "$name" "$@" >"$out/$name.txt" 2>"$out/$name.err"; then
    echo "FAILED: $*" >>"$out/$name.txt"
  fi
}

# The arguments of each benchmark program known here; any other bench_* program runs with its own
# defaults, so a new benchmark joins the table by being built into build/bench.
declare -A arguments=(
  [bench_show_plant_record]="$big $shown"
  [bench_save_plant_record]="$small $saves"
  [bench_all_records]="$big $runs"
  [bench_find_and_select]="$big $runs"
  [bench_find_from_memory]="$small,$big $(( runs < 11 ? (runs < 5 ? 5 : runs) : 11 ))"
  [bench_list_views]="100000 5000 $runs"
  [bench_list_adding]="100000 $runs 16 1000 5000"
  [bench_list_exchange]="100000 10000 $(( runs < 5 ? runs : 5 ))"
  [bench_lookup_maintenance]="$small 2000 $(( runs * 10 ))"
  [bench_picture_display]="$runs"
  [bench_import]="$transfers"
  [bench_extract]="$transfers $big"
  [bench_compact_database]="$([ "$quick" = 1 ] && echo 50 || echo 200) $transfers"
  [bench_settings_read]="$([ "$quick" = 1 ] && echo 50 || echo 200)"
  [bench_print_pages]="$outputs"
  [bench_html_report]="$outputs"
)
# Helpers of this command, not benchmarks of their own.
helpers=" bench_startup_timer bench_bare_window bench_make_plant_database "

for program in "$bench"/bench_*; do
  name=$(basename "$program")
  [ -x "$program" ] && [ -f "$program" ] || continue
  case "$helpers" in *" $name "*) continue ;; esac
  if [ "$name" = bench_runtime_controls ]; then
    run "$name" "$program" --benchmark_repetitions="$(( runs < 5 ? runs : 5 ))" --benchmark_report_aggregates_only=true
  elif [ "$name" = bench_codecs ]; then
    QT_QPA_PLATFORM=offscreen run "$name" "$program" --benchmark_repetitions="$(( runs < 5 ? runs : 5 ))" \
      --benchmark_min_time="$minimum" --benchmark_report_aggregates_only=true
  else
    # shellcheck disable=SC2086
    QT_QPA_PLATFORM=offscreen run "$name" "$program" ${arguments[$name]:-}
  fi
done

# Thumbnails: djpeg's 1/8-scaled decode of the strip's ten generated pictures, as the reference of
# the strip.
photo=$bench/pictures/photo-4000x3000.jpg
if [ -f "$photo" ] && command -v djpeg >/dev/null; then
  step djpeg python3 - "$photo" "$runs" >"$out/djpeg.txt" <<'EOF'
import statistics, subprocess, sys, time
photo, runs = sys.argv[1], int(sys.argv[2])
times = []
for _ in range(runs):
    start = time.perf_counter()
    for _ in range(10):
        subprocess.run(["djpeg", "-scale", "1/8", "-outfile", "/dev/null", photo], check=True)
    times.append((time.perf_counter() - start) * 1000)
print(f"djpeg -scale 1/8 of the ten pictures: median {statistics.median(times):.1f} ms, fastest {min(times):.1f} ms, "
      f"slowest {max(times):.1f} ms")
EOF
fi

# Start-up at the larger database: a program folder with that database and the splash skipped.
folder=$work/startup
mkdir -p "$folder/bin" "$folder/config" "$folder/run"
chmod 700 "$folder/run"
cp "$bin/Florivane2" "$bin/Keyvella" "$folder/bin/"
echo "making the start-up database of $big plants..." >&2
step "start-up database of $big plants" "$bench/bench_make_plant_database" "$folder/bin/Florivane.gvb2" "$big" \
  2>"$out/startup_database.err" ||
  echo "FAILED: the start-up database" >"$out/startup.txt"
printf '\xef\xbb\xbf\r\n[Config]\r\nSkipSplash = 1\r\n' >"$folder/bin/Florivane.prefs"
echo "running start-up..." >&2
echo "plants: $big" >>"$out/startup.txt"
XDG_CONFIG_HOME=$folder/config XDG_CONFIG_DIRS=$folder/config-common XDG_RUNTIME_DIR=$folder/run \
  step "start-up at $big plants" "$bench/bench_startup_timer" "$startups" Florivane "$folder/bin/Florivane2" \
  >>"$out/startup.txt" 2>>"$out/startup.err"
# Start-up when the plant shown first has the strip's ten generated pictures: the window is mapped
# before they are read and decoded.
if [ -f "$photo" ]; then
  pictured=$work/startup-pictures
  mkdir -p "$pictured/bin" "$pictured/config" "$pictured/run"
  chmod 700 "$pictured/run"
  cp "$bin/Florivane2" "$bin/Keyvella" "$folder/bin/Florivane.prefs" "$pictured/bin/"
  echo "making the start-up database with pictures..." >&2
  if step "start-up database with pictures" "$bench/bench_make_plant_database" "$pictured/bin/Florivane.gvb2" "$big" \
    "$photo" 10 2>>"$out/startup_database.err"; then
    XDG_CONFIG_HOME=$pictured/config XDG_CONFIG_DIRS=$pictured/config-common XDG_RUNTIME_DIR=$pictured/run \
      step "start-up with pictures" "$bench/bench_startup_timer" "$startups" Florivane "$pictured/bin/Florivane2" \
      >>"$out/startup.txt" 2>>"$out/startup.err"
  else
    echo "FAILED: the start-up database with pictures" >>"$out/startup.txt"
  fi
fi
step "start-up of the bare window" "$bench/bench_startup_timer" "$startups" "Bare window" "$bench/bench_bare_window" \
  >>"$out/startup.txt" 2>>"$out/startup.err"

# Start-up and its peak memory at 1,000,000 plants (250,000 with --quick, whose run stays short);
# the smaller database is removed first, as the file of a million plants takes about 600 MB.
million=1000000
[ "$quick" = 1 ] && million=250000
rm -f "$folder/bin/Florivane.gvb2"
echo "making the start-up database of $million plants..." >&2
if step "start-up database of $million plants" "$bench/bench_make_plant_database" "$folder/bin/Florivane.gvb2" "$million" \
  2>"$out/startup_million.err"; then
  echo "plants: $million" >"$out/startup_million.txt"
  echo "running start-up at $million plants..." >&2
  XDG_CONFIG_HOME=$folder/config XDG_CONFIG_DIRS=$folder/config-common XDG_RUNTIME_DIR=$folder/run \
    step "start-up at $million plants" "$bench/bench_startup_timer" "$(( startups < 5 ? startups : 5 ))" Florivane \
    "$folder/bin/Florivane2" >>"$out/startup_million.txt" 2>>"$out/startup_million.err"
else
  echo "FAILED: the start-up database of $million plants" >"$out/startup_million.txt"
fi
rm -f "$folder/bin/Florivane.gvb2"
exit 0

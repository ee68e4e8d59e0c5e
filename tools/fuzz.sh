#!/usr/bin/env bash
# Runs the fuzz targets with libFuzzer, each for the given time, and prints one line a target.
#
#   tools/fuzz.sh [-j JOBS] [--keep] [SECONDS] [TARGET...]
#
# SECONDS defaults to 180; the targets default to all of them (HttpDate Script CommandLine
# SaveFiles StringsTable JsonAssets Prefs Analytics). -j runs that many targets at once. New
# inputs collect in build/fuzz/found/TARGET; --keep merges those that add coverage into the
# target's corpus in tests/fuzz/corpus, which the suite replays. A failing input is written to
# build/fuzz/artifacts/TARGET/ and the script exits 1.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=1 keep=0 seconds=180
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    -j) jobs="$2"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    --keep) keep=1; shift ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) if [[ "$1" =~ ^[0-9]+$ ]] && [ ${#targets[@]} -eq 0 ]; then seconds="$1"; else targets+=("$1"); fi; shift ;;
  esac
done
if [ ${#targets[@]} -eq 0 ]; then
  targets=(HttpDate Script CommandLine SaveFiles StringsTable JsonAssets Prefs Analytics)
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"${FUZZ_BUILD_JOBS:-$(nproc)}" >/dev/null

run_one() {
  local t="$1" found="build/fuzz/found/$1" artifacts="build/fuzz/artifacts/$1/" log="build/fuzz/logs/$1.log"
  mkdir -p "$found" "$artifacts" "$(dirname "$log")"
  local status=0
  "build/fuzz/tests/fuzz/fuzz_$t" "$found" "tests/fuzz/corpus/$t" -max_total_time="$seconds" -timeout=20 \
    -rss_limit_mb=4096 -max_len=4096 -print_final_stats=1 -artifact_prefix="$artifacts" >"$log" 2>&1 || status=$?
  local runs speed cov
  runs=$(awk '/stat::number_of_executed_units:/ {print $2}' "$log")
  speed=$(awk '/stat::average_exec_per_sec:/ {print $2}' "$log")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo "?")
  if [ "$status" -eq 0 ]; then
    printf '%-13s ok      %10s runs  %7s/s  coverage %6s\n' "$t" "$runs" "$speed" "$cov"
  else
    printf '%-13s FAILED  see %s and %s\n' "$t" "$log" "$artifacts"
    return 1
  fi
  if [ "$keep" -eq 1 ]; then
    "build/fuzz/tests/fuzz/fuzz_$t" -merge=1 "tests/fuzz/corpus/$t" "$found" >>"$log" 2>&1
  fi
}

# Scratch files of the targets (stores, saves) go to memory when the machine has it.
[ -w /dev/shm ] && export TMPDIR=/dev/shm

failed=0
pids=()
for t in "${targets[@]}"; do
  run_one "$t" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit "$failed"

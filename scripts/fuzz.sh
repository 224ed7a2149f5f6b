#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each for a bounded time, one after
# another on one core, starting from the seeds in tests/fuzz/corpus.
#   scripts/fuzz.sh [--time SECONDS] [--seeds] [TARGET...]
# --time   seconds per target (default 60); --seeds writes the seed corpora anew first.
# TARGET   received_line relay_line saved_game start_file score_file guru_texts notes scenario
# A finding stops its target and the script: the input is kept in build-fuzz/findings/TARGET/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds=60
seeds=0
targets=()
while (($#)); do
  case "$1" in
    --time) seconds="$2"; shift 2 ;;
    --seeds) seeds=1; shift ;;
    -h|--help) sed -n '2,8p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
((${#targets[@]})) || targets=(received_line relay_line saved_game start_file score_file guru_texts notes scenario)

"$root/scripts/setup.sh"
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DSTARWEFT_UI=OFF -DSTARWEFT_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target fuzz_targets

if ((seeds)); then
  rm -rf "$root/tests/fuzz/corpus"
  "$build/tests/fuzz/fuzz_make_seeds" "$root/tests/fuzz/corpus" "$root"
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for t in "${targets[@]}"; do
  work="$build/corpus/$t"
  findings="$build/findings/$t"
  mkdir -p "$work" "$findings"
  log="$build/fuzz-$t.log"
  echo "== $t for ${seconds}s"
  if ! "$build/tests/fuzz/fuzz_$t" "$work" "$root/tests/fuzz/corpus/$t" -max_total_time="$seconds" \
      -timeout=25 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
      -artifact_prefix="$findings/" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "FUZZ FINDING in $t: the input is in $findings/ (log: $log)"
    exit 1
  fi
  # The last status line: executions, coverage (cov) and features (ft); then the speed.
  grep -E '^#[0-9]+' "$log" | tail -n 1
  grep -E 'stat::(number_of_executed_units|average_exec_per_sec)' "$log" | tr '\n' ' '
  echo
done

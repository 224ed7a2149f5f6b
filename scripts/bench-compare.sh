#!/usr/bin/env bash
# Times the engine benchmarks of two builds side by side: the reference build and the new one run in
# turn, ROUNDS times each, and every figure is printed as the median of its rounds, with the median
# of the new/reference ratios taken round by round (a ratio below 1 is less time, above 1 more turns).
#   scripts/bench-compare.sh REF_BUILD_DIR NEW_BUILD_DIR [ROUNDS] [FILTER]
# Both build folders are configured with -DSTARWEFT_UI=OFF -DSTARWEFT_BENCH=ON.
set -euo pipefail
ref="$1/bench/starweft_bench"
new="$2/bench/starweft_bench"
rounds="${3:-5}"
filter="${4:-fullStateBuiltAndApplied|simulatedTurns}"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
for ((r = 1; r <= rounds; ++r)); do
    for side in ref new; do
        bin="$ref"
        [[ $side == new ]] && bin="$new"
        "$bin" --benchmark_filter="$filter" --benchmark_min_time=0.5 --benchmark_format=csv 2>/dev/null |
            sed "s/^/$side,$r,/" >>"$out"
    done
done
# Per benchmark: CPU time per iteration, and turns per second where the benchmark counts turns.
awk -F, '
    $3 == "name" { for (i = 3; i <= NF; ++i) col[$i] = i; next }
    {
        name = $3; gsub(/"/, "", name)
        fig[name, "time", $1, $2] = $(col["cpu_time"])
        unit[name] = $(col["time_unit"])
        if (col["\"turns\""] && $(col["\"turns\""]) != "") fig[name, "turns", $1, $2] = $(col["\"turns\""])
        names[name] = 1
    }
    function median(a, n,   i, j, t) {
        for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    END {
        for (name in names) for (k = 1; k <= 2; ++k) {
            what = k == 1 ? "time" : "turns"
            n = 0
            for (r = 1; r <= ROUNDS; ++r) {
                if (!((name, what, "ref", r) in fig) || !((name, what, "new", r) in fig)) continue
                ++n
                a[n] = fig[name, what, "ref", r] + 0; b[n] = fig[name, what, "new", r] + 0; q[n] = b[n] / a[n]
            }
            if (n == 0) continue
            label = what == "time" ? "cpu " unit[name] : "turns/s"
            printf "%-26s %-8s reference %12.4g   new %12.4g   new/reference %.3f   (%d rounds)\n",
                name, label, median(a, n), median(b, n), median(q, n), n
        }
    }' ROUNDS="$rounds" "$out"

#!/usr/bin/env bash
# Installs what is missing, builds the Release preset (optimised, NDEBUG), runs every benchmark and the start-up
# timings, and prints one table: each figure beside its goal. Benchmark names to run may be given (default: all
# of build/release/bench). The raw results stay in build/release/bench-results/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 4)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"

build=build/release
results=$build/bench-results
rm -rf "$results"
mkdir -p "$results"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# --- start-up: the headless one-frame run, median of 5, in milliseconds of wall clock and of CPU (user + sys)
startup() {  # $1: "warm" (a data folder used before) or "fresh" (a new one each run)
    local folder=$tmp/data-$1 walls=() cpus=() line
    [ "$1" = warm ] && "$build/tavik" --headless --frames 1 --data-dir "$folder" >/dev/null 2>&1
    for _ in 1 2 3 4 5; do
        [ "$1" = fresh ] && rm -rf "$folder"
        line=$( { TIMEFORMAT='%R %U %S'; time "$build/tavik" --headless --frames 1 --data-dir "$folder" >/dev/null 2>&1; } 2>&1 )
        read -r real user sys <<<"$line"
        walls+=("$(awk -v r="$real" 'BEGIN { printf "%.0f", r * 1000 }')")
        cpus+=("$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.0f", (u + s) * 1000 }')")
    done
    echo "$(printf '%s\n' "${walls[@]}" | sort -n | sed -n 3p) $(printf '%s\n' "${cpus[@]}" | sort -n | sed -n 3p)"
}
read -r warm_wall warm_cpu <<<"$(startup warm)"
read -r fresh_wall fresh_cpu <<<"$(startup fresh)"
libraries=$(ldd "$build/tavik" | grep -c '=>' || true)

# --- every benchmark, as Google Benchmark's JSON (one key a line, which awk reads)
benches=("$@")
if [ ${#benches[@]} -eq 0 ]; then
    for b in "$build"/bench/bench_*; do [ -x "$b" ] && benches+=("$(basename "$b")"); done
fi
for b in "${benches[@]}"; do
    echo "== running $b" >&2
    SDL_VIDEODRIVER=offscreen "$build/bench/$b" --benchmark_out="$results/$b.json" --benchmark_out_format=json \
        >"$results/$b.log" 2>&1 || echo "   $b failed; see $results/$b.log" >&2
done

# value FILE NAME-PATTERN KEY: a value of the first benchmark whose name matches (empty when there is none)
value() {
    [ -f "$results/$1.json" ] || return 0
    awk -v pat="$2" -v key="\"$3\":" '
        $1 == "\"name\":" { name = $2; gsub(/[",]/, "", name); next }
        name ~ pat && $1 == key { v = $2; gsub(/[",]/, "", v); print v; exit }' "$results/$1.json"
}
fmt() { [ -n "$1" ] && awk -v v="$1" -v d="$2" 'BEGIN { printf "%.*f", d, v }' || echo "-"; }

row() { printf '%-52s %14s   %s\n' "$1" "$2" "$3"; }
echo
row "figure" "measured" "goal"
row "------" "--------" "----"
row "start-up CPU, headless 1 frame (median of 5)" "${warm_cpu} ms" "<= 25 ms"
row "start-up wall, headless 1 frame (median of 5)" "${warm_wall} ms" "<= 60 ms"
row "start-up wall/CPU, new data folder each run" "${fresh_wall}/${fresh_cpu} ms" "(first start: creates the folder)"
row "shared objects the headless tavik loads" "$libraries" "few"
rf=bench_runner_frame
row "runner frame median (thread CPU)" "$(fmt "$(value $rf BM_RunnerRoundFrame median_us)" 1) us" "<= 100 us (as before)"
row "runner frame p99 (thread CPU)" "$(fmt "$(value $rf BM_RunnerRoundFrame p99_us)" 1) us" "<= 330 us (2% of 16.7 ms)"
row "runner frame p99 share of a 60 Hz frame" "$(fmt "$(value $rf BM_RunnerRoundFrame p99_share_pct)" 2) %" "<= 2 %"
row "runner worst frame (thread CPU)" "$(fmt "$(value $rf BM_RunnerRoundFrame worst_us)" 0) us" "reported"
row "runner worst frame that built a segment" "$(fmt "$(value $rf BM_RunnerRoundFrame segment_worst_us)" 0) us" "<= 330 us"
row "runner frame wall-clock p99" "$(fmt "$(value $rf BM_RunnerRoundFrame wall_p99_us)" 0) us" "reported"
hf=bench_home_menu_frame
row "home menu frame median (thread CPU)" "$(fmt "$(value $hf BM_HomeMenuFrame median_us)" 1) us" "reported"
row "home menu frame p99 share of a 60 Hz frame" "$(fmt "$(value $hf BM_HomeMenuFrame p99_share_pct)" 2) %" "<= 2 %"
row "home menu frame allocations (median)" "$(fmt "$(value $hf BM_HomeMenuFrame allocs_median)" 0)" "reported"
row "runner allocations per frame (median)" "$(fmt "$(value $rf BM_RunnerRoundFrame allocs_median)" 0)" "0 in steady state"
row "runner frames without any allocation" "$(fmt "$(value $rf BM_RunnerRoundFrame no_alloc_frames_pct)" 1) %" "reported"
rr=bench_render_frame
for size in "1280/h:720" "540/h:960"; do
    for msaa in 0 4; do
        pat="BM_RenderRound/w:$size/msaa:$msaa/"
        label="round $(echo "$size" | sed 's|/h:|x|'), ${msaa}x multisampling"
        goal="reported"
        [ "$size" = "1280/h:720" ] && [ $msaa = 0 ] && goal=">= 120 fps (software GL default)"
        row "$label: fps" "$(fmt "$(value $rr "$pat" fps)" 1)" "$goal"
        row "  logic / physics / drawing per frame" "$(fmt "$(value $rr "$pat" logic_ms)" 2)/$(fmt "$(value $rr "$pat" physics_ms)" 2)/$(fmt "$(value $rr "$pat" draw_ms)" 2) ms" ""
        row "  CPU of all threads per frame" "$(fmt "$(value $rr "$pat" cpu_ms)" 1) ms" ""
    done
done
echo
echo "every benchmark (real time per iteration):"
for b in "${benches[@]}"; do
    [ -f "$results/$b.json" ] || continue
    awk '
        function flush() {
            if (name == "") return
            if (err != "") printf "  %-60s error: %s\n", name, err
            else printf "  %-60s %14.3f %s\n", name, time, unit
        }
        $1 == "\"name\":" { flush(); name = $2; gsub(/[",]/, "", name); err = ""; next }
        $1 == "\"real_time\":" { time = $2; gsub(/,/, "", time) }
        $1 == "\"time_unit\":" { unit = $2; gsub(/[",]/, "", unit) }
        $1 == "\"error_message\":" { $1 = ""; err = $0; gsub(/^ +"|",?$/, "", err) }
        END { flush() }' "$results/$b.json"
done
echo
echo "raw results: $results/"

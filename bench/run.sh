#!/usr/bin/env bash
# Builds the optimised programs and the benchmark, measures offscreen and under Xvfb, prints one table.
#
#   bash bench/run.sh [--quick]
#
# --quick takes fewer samples. TORVELIN_BENCH_BUILD=<folder> builds there instead of build/release.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TORVELIN_BENCH_BUILD:-$root/build/release}
out=$build/bench/results
log=$out/run.log
export SDL_AUDIODRIVER=dummy
export QT_LOGGING_RULES='qt.qpa.*=false'

# Runs one in-process benchmark on the platform given; a failure leaves a row that says so.
measure() {
    local platform=$1 bench=$2
    shift 2
    QT_QPA_PLATFORM=$platform "$build/bench/$bench" "$@" >>"$out/$platform" 2>>"$log" ||
        echo "| $bench | $platform | **failed, see $log** | — | — | **no** |" >>"$out/$platform"
}

# The part that runs on the virtual display: this script again, started by xvfb-run.
if [ "${1:-}" = --under-xvfb ]; then
    starts=$2
    shift 2
    measure xcb pfadkunde_bench "$@"
    measure xcb kachelgang_bench "$@"
    "$build/bench/start_watch" "$starts" --floor "$build/bench/bare_window" \
        "$build/run/pfadkunde/Pfadkunde" \
        "$build/run/gitterzeig/Gitterzeig" "$build/run/kachelgang/Kachelgang" \
        >"$out/start" 2>>"$log" ||
        echo "| start_watch | xcb | **failed, see $log** | — | — | **no** |" >>"$out/start"
    exit 0
fi

quick=()
starts=7
if [ "${1:-}" = --quick ]; then
    quick=(--quick)
    starts=3
fi

bash "$root/scripts/deps.sh"
if [ "$build" = "$root/build/release" ]; then
    (cd "$root" && cmake --preset release >/dev/null)
else
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target pfadkunde_bench kachelgang_bench pyrunner_bench start_watch \
    bare_window Pfadkunde Gitterzeig Kachelgang >/dev/null

rm -rf "$out"
mkdir -p "$out"
touch "$out/offscreen" "$out/xcb" "$out/start" "$out/python"

echo "Measuring offscreen ..." >&2
measure offscreen pfadkunde_bench "${quick[@]}"
measure offscreen kachelgang_bench "${quick[@]}"
# An own search draws nothing of its own: its rows need no display and come once.
"$build/bench/pyrunner_bench" "${quick[@]}" >"$out/python" 2>>"$log" ||
    echo "| pyrunner_bench | — | **failed, see $log** | — | — | **no** |" >>"$out/python"

echo "Measuring under Xvfb ..." >&2
xvfb-run -a -s "-screen 0 1280x1024x24" bash "${BASH_SOURCE[0]}" --under-xvfb "$starts" \
    "${quick[@]}" || echo "xvfb-run failed; see $log" >&2

{
    echo "Machine: $(nproc) CPUs, $(lscpu | sed -n 's/^Model name: *//p' | head -1)," \
        "Linux $(uname -r), Qt $(qtpaths6 --qt-version 2>/dev/null || echo unknown)," \
        "$(date -u +%Y-%m-%d)"
    echo "Command: bash bench/run.sh${quick[*]:+ ${quick[*]}}"
    echo
    echo "| Measure | Platform | Ours | Spinning baseline | Target | Met |"
    echo "|---|---|---|---|---|---|"
    # The same measure offscreen and under Xvfb, one after the other.
    paste -d '\n' "$out/offscreen" "$out/xcb" | sed '/^$/d'
    cat "$out/start" "$out/python"
    echo
    echo "Overshoot cells: actual minus requested pause in ms, median / p99 / max; in parentheses the"
    echo "part beyond the tick's own rounding (the pause ends at the first tick that allows it),"
    echo "median / p99. xcb: under Xvfb."
} | tee "$out/table.md"

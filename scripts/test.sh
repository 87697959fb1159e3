#!/usr/bin/env bash
# Installs what is missing, builds every preset and runs every check; CI runs exactly this.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

# --- the seed of the shuffled whole runs: the same for one commit, so that a failure repeats
if [[ -z ${TORVELIN_TEST_SEED:-} ]] && commit=$(git rev-parse --short=7 HEAD 2>/dev/null); then
    export TORVELIN_TEST_SEED=$((16#$commit % 99999 + 1))
fi
echo "Shuffled whole runs: TORVELIN_TEST_SEED=${TORVELIN_TEST_SEED:-(a new seed each run)}"

# --- the layout of every C++ file, as .clang-format gives it
bash scripts/checkFormat.sh

# Every preset runs two tests more at once than the machine has cores (also under taskset): most
# tests spend much of their time waiting for a real display, a real program or Orca.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(($(nproc) + 2))}

# dev: warnings as errors, the whole suite; clang: a second compiler, Debian's clang, with warnings
# as errors, every case once more; asan: every case and AT-SPI under AddressSanitizer and
# UndefinedBehaviorSanitizer; fuzz: each file reader under libFuzzer (ASan, UBSan, leak checks)
# for 60 s. Each is a workflow of CMakePresets.json: configure, build, test.
for preset in dev clang asan fuzz; do
    echo "--- $preset"
    cmake --workflow --preset "$preset"
done

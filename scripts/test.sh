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

# --- dev: warnings as errors, the whole suite
cmake --preset dev
cmake --build --preset dev
ctest --preset dev

# --- clang: a second compiler, Debian's clang, with warnings as errors; the whole suite once more
cmake --preset clang
cmake --build --preset clang
ctest --preset clang

# --- asan: the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer
cmake --preset asan
cmake --build --preset asan
ctest --preset asan

# --- fuzz: each file reader under libFuzzer (ASan, UBSan, leak checks) for 60 s, two at a time
cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz

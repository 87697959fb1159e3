#!/usr/bin/env bash
# Installs what is missing, builds every preset and runs every check; CI runs exactly this.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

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

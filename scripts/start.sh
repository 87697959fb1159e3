#!/usr/bin/env bash
# Installs what is missing, builds one program and starts it in its data folder.
# Usage: scripts/start.sh [pfadkunde|gitterzeig|kachelgang]   (default: pfadkunde)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-pfadkunde}
case "$program" in
    pfadkunde) binary=Pfadkunde ;;
    gitterzeig) binary=Gitterzeig ;;
    kachelgang) binary=Kachelgang ;;
    *) echo "Unbekanntes Programm: $program (pfadkunde, gitterzeig oder kachelgang)" >&2; exit 2 ;;
esac
bash scripts/deps.sh
cmake --preset release >/dev/null
# Only the program and the data files it reads, not the tests and the benchmark.
cmake --build --preset release --target "$binary"
# The programs read their data files by bare name from the working directory.
cd "build/release/run/$program"
exec "./$binary"

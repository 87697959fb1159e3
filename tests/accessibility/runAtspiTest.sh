#!/usr/bin/env bash
# Runs an AT-SPI test on a virtual display with its own session bus and accessibility bus.
# Exits with 77 (skipped) when a tool it needs is missing.
# Usage: runAtspiTest.sh <folder of Pfadkunde> [test script, atspiTest.py unless given] [its
# arguments ...]
set -euo pipefail
program_dir=$1
script=${2:-atspiTest.py}
shift $(( $# < 2 ? $# : 2 ))
here=$(cd "$(dirname "$0")" && pwd)
source "$here/atspiSession.sh"

start_display 1600x1200x24
session_command "$python" "$here/$script" "$program_dir" "$@"
"${session[@]}"

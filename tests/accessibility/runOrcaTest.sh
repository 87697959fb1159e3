#!/usr/bin/env bash
# Runs the Orca test of one program on a virtual display with its own session bus and
# accessibility bus, in a home of its own, so that Orca starts without its set-up and with none of
# the user's settings. Exits with 77 (skipped) when a tool it needs is missing.
# Usage: runOrcaTest.sh pfadkunde|kachelgang <folder of the program> <folder for Orca's log>
set -euo pipefail
which=$1
program_dir=$2
log_dir=$3
here=$(cd "$(dirname "$0")" && pwd)

source "$here/atspiSession.sh"
needs xdotool xdotool orca orca

home=$(mktemp -d)
mkdir -m 700 "$home/run"
start_display 1280x1024x24 "rm -rf '$home'"
export HOME=$home XDG_RUNTIME_DIR=$home/run GSETTINGS_BACKEND=memory
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME

session_command "$python" "$here/orcaSpeechTest.py" "$which" "$program_dir" "$log_dir"
# Orca refuses to start beside another Orca of the same user. Where the system allows it, the
# test gets a process table of its own, so that an Orca of someone else's does not count.
if unshare --pid --fork --mount-proc true 2>/dev/null; then
    unshare --pid --fork --mount-proc "${session[@]}"
else
    "${session[@]}"
fi

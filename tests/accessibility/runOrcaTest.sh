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

skip() { echo "übersprungen: $*"; exit 77; }
command -v Xvfb >/dev/null || skip "Xvfb fehlt (xvfb)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session fehlt (dbus)"
command -v xdotool >/dev/null || skip "xdotool fehlt (xdotool)"
command -v orca >/dev/null || skip "Orca fehlt (orca)"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || skip "at-spi-bus-launcher fehlt (at-spi2-core)"
python=""
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import pyatspi' 2>/dev/null; then python=$candidate; break; fi
done
[ -n "$python" ] || skip "pyatspi fehlt (python3-pyatspi)"

home=$(mktemp -d)
mkdir -m 700 "$home/run"
# A display of our own, numbered by the server, so that parallel tests do not meet.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r _ xvfb_pid <&3
read -r display <&3
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$home"' EXIT
export DISPLAY=":$display" HOME=$home XDG_RUNTIME_DIR=$home/run GSETTINGS_BACKEND=memory
unset QT_QPA_PLATFORM XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME

session=(dbus-run-session -- bash -c '
    "$1" --launch-immediately &
    launcher_pid=$!
    shift
    "$@"
    result=$?
    kill "$launcher_pid" 2>/dev/null
    exit $result' _ "$launcher" "$python" "$here/orcaSpeechTest.py" "$which" "$program_dir" "$log_dir")
# Orca refuses to start beside another Orca of the same user. Where the system allows it, the
# test gets a process table of its own, so that an Orca of someone else's does not count.
if unshare --pid --fork --mount-proc true 2>/dev/null; then
    unshare --pid --fork --mount-proc "${session[@]}"
else
    "${session[@]}"
fi

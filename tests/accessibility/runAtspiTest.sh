#!/usr/bin/env bash
# Runs the AT-SPI test on a virtual display with its own session bus and accessibility bus.
# Exits with 77 (skipped) when a tool it needs is missing.
# Usage: runAtspiTest.sh <folder of Pfadkunde>
set -euo pipefail
program_dir=$1
here=$(cd "$(dirname "$0")" && pwd)

skip() { echo "übersprungen: $*"; exit 77; }
command -v Xvfb >/dev/null || skip "Xvfb fehlt (xvfb)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session fehlt (dbus)"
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

# A display of our own, numbered by the server, so that parallel tests do not meet.
exec 3< <(Xvfb -displayfd 1 -screen 0 1600x1200x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r _ xvfb_pid <&3
read -r display <&3
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
export DISPLAY=":$display"
unset QT_QPA_PLATFORM

dbus-run-session -- bash -c '
    "$1" --launch-immediately &
    launcher_pid=$!
    "$2" "$3" "$4"
    result=$?
    kill "$launcher_pid" 2>/dev/null
    exit $result' _ "$launcher" "$python" "$here/atspiTest.py" "$program_dir"

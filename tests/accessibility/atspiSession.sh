# shellcheck shell=bash
# What the AT-SPI and Orca launchers share, sourced by both: the tools they need (without one the
# test is skipped with 77), a virtual display of their own, and a session bus that carries the
# accessibility bus.

skip() { echo "übersprungen: $*"; exit 77; }

# needs <command> <package> ...: skips the test where a command is missing.
needs() {
    while (($#)); do
        command -v "$1" >/dev/null || skip "$1 fehlt ($2)"
        shift 2
    done
}

needs Xvfb xvfb dbus-run-session dbus
atspi_launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && atspi_launcher=$candidate && break
done
[ -n "$atspi_launcher" ] || skip "at-spi-bus-launcher fehlt (at-spi2-core)"
python=""
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import pyatspi' 2>/dev/null; then python=$candidate; break; fi
done
[ -n "$python" ] || skip "pyatspi fehlt (python3-pyatspi)"

# start_display <width>x<height>x<depth> [what else to clean up at the end]: a display of our own,
# numbered by the server, so that parallel tests do not meet; it ends with the script.
start_display() {
    exec 3< <(Xvfb -displayfd 1 -screen 0 "$1" -nolisten tcp 2>/dev/null & echo "pid $!")
    read -r _ xvfb_pid <&3
    read -r display <&3
    # shellcheck disable=SC2064 # the process and the clean-up are known now
    trap "kill $xvfb_pid 2>/dev/null || true; ${2:-}" EXIT
    export DISPLAY=":$display"
    unset QT_QPA_PLATFORM
}

# session_command <command> ...: sets the array `session` to that command run on a session bus of
# its own with the accessibility bus started on it.
# shellcheck disable=SC2034 # used by the script that sources this
session_command() {
    session=(dbus-run-session -- bash -c '
        "$1" --launch-immediately &
        launcher_pid=$!
        shift
        "$@"
        result=$?
        kill "$launcher_pid" 2>/dev/null
        exit $result' _ "$atspi_launcher" "$@")
}

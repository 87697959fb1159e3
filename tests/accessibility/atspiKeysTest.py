# The running Pfadkunde on a real X server, driven by the keyboard alone (xdotool's key presses
# through the X server), watched through AT-SPI: Enter closes the About box, Alt+A and Enter
# choose the maze, the buttons and the gate name their keys, Tab and Home set the pause to 0, F5
# starts the run, a key opens each of the four gates, and Esc leads back to the title.
# Usage: atspiKeysTest.py <folder of Pfadkunde>
import os
import shutil
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

from atspiTree import find

END_MESSAGE = "Das Spiel wurde beendet ..."
BLANK_MENU = "Menü während der Vorführung nicht verfügbar"
TIMEOUT_S = int(os.environ.get("ATSPI_TIMEOUT", "90"))

if shutil.which("xdotool") is None:
    print("übersprungen: xdotool fehlt")
    sys.exit(77)

program_dir = sys.argv[1]
failures = []
gates = []  # the keys that opened a gate
started = time.monotonic()


def check(condition, what):
    if not condition:
        failures.append(what)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)






def key_binding(role, name):
    node = find(role, name, showing=False)
    return node.queryAction().getKeyBinding(0) if node is not None else None


def about_box_shown():
    return find("push button", "OK") is not None


def title_shown():
    return find("label", "Ein Demonstrationsprogramm") is not None


def maze_shown():
    return find("table", "Spielbrett") is not None


def read_keys():
    for name, expected in (("Start", "F5"), ("Stopp", "Esc"), ("Hilfe", "F1")):
        shown = key_binding("push button", name)
        check(shown == expected, f"{name} names the key {shown!r}, not {expected!r}")
    # The gate's keys come as one list; a screen reader such as Orca presents the first two.
    gate = (key_binding("push button", "Weiter") or "").split(";")
    check(gate[:2] == ["Space", "Return"] and "A" in gate and "0" in gate,
          f"the gate names the keys {gate!r}")
    check(find("menu item", BLANK_MENU) is not None, "the blank menu is not named")


def pause_is_zero():
    return find("label", "0/0") is not None


def gate_shown():
    return find("push button", "Weiter") is not None


def run_over():
    return find("status bar", END_MESSAGE) is not None


# Each step: the keys to press, and the sign that they took effect. Keys whose effect does not
# show within two seconds are pressed again, since the program may not have been ready.
steps = [
    (None, about_box_shown),
    (["Return"], title_shown),
    (["alt+a", "Return"], maze_shown),
    (read_keys, lambda: True),
    (["Tab", "Home"], pause_is_zero),
    (["F5"], gate_shown),
]
gate_keys = ["space", "Return", "w", "7"]
last_press = None


def tick():
    global last_press
    if time.monotonic() - started > TIMEOUT_S:
        failures.append(f"timed out with {len(steps)} steps left, {len(gates)} gates opened")
        pyatspi.Registry.stop()
        return False
    try:
        if steps:
            keys, done = steps[0]
            if last_press is not None and done():
                steps.pop(0)
                last_press = None
            elif last_press is None or time.monotonic() - last_press > 2.0:
                if callable(keys):
                    keys()
                elif keys:
                    for name in keys:
                        key(name)
                last_press = time.monotonic()
            return True
        # The run: a key for every gate, then Esc once the run is over.
        if len(gates) < 4 and gate_shown():
            gates.append(gate_keys[len(gates)])
            key(gates[-1])
            # The gate hides before the run goes on; wait for that, so that one gate counts once.
            deadline = time.monotonic() + 5
            while gate_shown() and time.monotonic() < deadline:
                time.sleep(0.05)
        elif len(gates) == 4 and run_over():
            key("Escape")
            deadline = time.monotonic() + 5
            while not title_shown() and time.monotonic() < deadline:
                time.sleep(0.1)
            check(title_shown(), "Esc did not lead back to the title")
            pyatspi.Registry.stop()
            return False
    except Exception as error:  # the tree changes under us while the program works
        print(f"retrying: {error}", file=sys.stderr)
    return True


pyatspi.Registry.getDesktop(0).set_cache_mask(Atspi.Cache.NONE)
environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   SDL_AUDIODRIVER="dummy")
program = subprocess.Popen(["./Pfadkunde"], cwd=program_dir, env=environment)
try:
    GLib.timeout_add(100, tick)
    pyatspi.Registry.start()
finally:
    program.kill()
    program.wait()

check(len(gates) == 4, f"{len(gates)} gates opened by keys, not 4")
if failures:
    print("FAILED:\n  " + "\n  ".join(failures))
    sys.exit(1)
print(f"AT-SPI: the whole maze run from the keyboard; gates opened with {gates}")

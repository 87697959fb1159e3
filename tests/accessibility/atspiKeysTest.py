# The running Pfadkunde on a real X server, driven by the keyboard alone (xdotool's key presses
# through the X server), watched through AT-SPI: Enter closes the About box, Alt+A and Enter
# choose the maze, the buttons and the gate name their keys, Tab and Home set the pause to 0, F5
# starts the run, a key opens each of the four gates, and Esc leads back to the title.
# Usage: atspiKeysTest.py <folder of Pfadkunde>
import shutil
import subprocess
import sys
import time

from atspiSteps import check, finish, run
from atspiTree import find

END_MESSAGE = "Das Spiel wurde beendet ..."
BLANK_MENU = "Menü während der Vorführung nicht verfügbar"

if shutil.which("xdotool") is None:
    print("übersprungen: xdotool fehlt")
    sys.exit(77)

program_dir = sys.argv[1]
gates = []  # the keys that opened a gate


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def keys(*names):
    """An action that presses the keys in order."""
    def press():
        for name in names:
            key(name)
    press.__name__ = "+".join(names)
    return press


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


def the_run():
    """A key for every gate, then Esc once the run is over; False when the test is done."""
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
        return False
    return True


gate_keys = ["space", "Return", "w", "7"]
# Each step: the keys to press, and the sign that they took effect; keys are pressed again after
# two seconds without it.
run(program_dir, [(None, about_box_shown), (keys("Return"), title_shown),
                  (keys("alt+a", "Return"), maze_shown), (read_keys, lambda: True),
                  (keys("Tab", "Home"), pause_is_zero), (keys("F5"), gate_shown)],
    retry_s=2.0, then=the_run)

check(len(gates) == 4, f"{len(gates)} gates opened by keys, not 4")
finish(f"AT-SPI: the whole maze run from the keyboard; gates opened with {gates}")

# A screen reader's view of the running Pfadkunde through AT-SPI: it closes the About box, picks
# the maze, sets the pause to 0 and starts the run with the tool's own actions, then reads the
# message line and a few board cells while the run waits at the first exit, checks that the
# message and the cell writes were announced, opens the window "Ablauf" with F2 and reads its
# counters and open calls, and opens the gate.
# Usage: atspiTest.py <folder of Pfadkunde>
import sys

import pyatspi

from atspiSteps import check, debug, finish, run
from atspiTree import find, frames, press, walk

EXIT_MESSAGE = "Ausgang wurde gefunden.    Weiter mit < TASTE > ..."

program_dir = sys.argv[1]
events = []  # (what changed, its new name) for the watched objects
watched = {}  # object path: what it is
controls = {}  # the controls found once, by what they are


def on_name_change(event):
    # A run writes hundreds of cells a second; only the watched objects are asked their name, so
    # that the events do not pile up behind the questions.
    what = watched.get(event.source.path)
    if what is None:
        return
    try:
        events.append((what, event.source.name))
    except Exception as error:  # the source may be gone already
        print(f"unread event {event.type}: {error}", file=sys.stderr)
        return
    debug("event", events[-1])


def close_about_box():
    press(find("push button", "OK"))


def about_box_closed():
    # The title screen is hidden while the About box is open and shown when it has closed.
    return find("label", "Ein Demonstrationsprogramm") is not None


def choose_maze():
    press(find("menu item", "(1) Wege aus dem Torvelin", showing=False))


def maze_shown():
    board = find("table", "Spielbrett")
    if board is None:
        return False
    controls["board"] = board
    controls["message line"] = find("status bar", "Meldungszeile")
    controls["gate"] = find("push button", "Weiter", showing=False)
    watched[controls["message line"].path] = "message line"
    for row, col in ((6, 8), (11, 20)):
        watched[board.queryTable().getAccessibleAt(row, col).path] = f"cell {row},{col}"
    return True


def set_pause_to_zero():
    find("slider", "Pausenzeit").queryValue().currentValue = 0.0


def pause_is_zero():
    return find("label", "0/0") is not None


def start_run():
    press(find("push button", "Start"))


def run_waits_at_first_exit():
    return (controls["message line"].name == EXIT_MESSAGE
            and controls["gate"].getState().contains(pyatspi.STATE_SHOWING))


def read_cells():
    # The run waits at (12, 20); its trail reaches from the start to the cell above the exit.
    table = controls["board"].queryTable()
    for (row, col), kind in {(12, 20): "Ausgang", (11, 20): "Spur", (6, 8): "Spur",
                             (1, 1): "Wand", (0, 0): "Weg"}.items():
        shown = table.getAccessibleAt(row, col).name
        check(shown == kind, f"cell {row},{col} reads {shown!r}, not {kind!r}")


def exit_announced():
    # The run waits at the gate, so the events come in while the names still hold.
    # The cells are told at a listener's pace, the latest first, so the first cell of the trail
    # comes last.
    return ("message line", EXIT_MESSAGE) in events and all(
        (cell, "Spur") in events for cell in ("cell 11,20", "cell 6,8"))


F2 = 0xFFBF  # the key's X keysym


def press_f2():
    pyatspi.Registry.generateKeyboardEvent(F2, None, pyatspi.KEY_SYM)


def find_in_view(role, name):
    # The window "Ablauf" is a frame of the program's own.
    for node in walk_app():
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def walk_app():
    for frame in frames():
        if frame.name == "Ablauf":
            yield from walk(frame)


def view_shown():
    calls = find_in_view("list", "Offene Aufrufe")
    return calls is not None and calls.childCount == 63


def read_view():
    # At the first exit: the trail of 62 cells and the call on the exit, and the counters.
    calls = find_in_view("list", "Offene Aufrufe")
    first = calls.getChildAtIndex(0).name
    last = calls.getChildAtIndex(calls.childCount - 1).name
    check(first == "Suche(6, 8): links", f"the first open call reads {first!r}")
    check(last == "Suche(12, 20): Ausgang erreicht", f"the last open call reads {last!r}")
    for name, value in (("erreichte Ausgänge", "1"), ("markierte Felder jetzt", "62"),
                        ("Pausen", "68")):
        counter = [node for node in walk_app()
                   if node.getRoleName() == "label" and node.name == name and node.description]
        shown = counter[0].description if counter else None
        check(shown == value, f"the counter {name!r} reads {shown!r}, not {value!r}")
    # Beside the main window, not over its board: the screen has room on the right.
    places = {frame.name.strip()[:8]: frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
              for frame in frames() if frame.name.strip()}
    view, main = places.get("Ablauf"), places.get("Tutorial")
    check(view is not None and main is not None, f"frames found: {sorted(places)}")
    if view is not None and main is not None:
        apart = view.x >= main.x + main.width or view.x + view.width <= main.x
        check(apart, f"Ablauf at {view.x},{view.y} {view.width}x{view.height} lies over the "
                     f"main window at {main.x},{main.y} {main.width}x{main.height}")


def open_gate():
    press(controls["gate"])


def gate_opening_announced():
    # Opening the gate clears the line, which is announced once more.
    return [what for what, _ in events].count("message line") >= 2


pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
# Each step is an action and the sign that it took effect.
run(program_dir, [(close_about_box, about_box_closed), (choose_maze, maze_shown),
                  (set_pause_to_zero, pause_is_zero), (start_run, run_waits_at_first_exit),
                  (read_cells, exit_announced), (press_f2, view_shown),
                  (read_view, lambda: True), (open_gate, gate_opening_announced)],
    retry_s=1.0)

announced = [name for what, name in events if what == "message line"]
check(announced[:1] == [EXIT_MESSAGE], f"the message line announced {announced!r}")
for cell in ("cell 6,8", "cell 11,20"):
    names = [name for what, name in events if what == cell]
    check("Spur" in names, f"{cell} announced {names!r}")

finish(f"AT-SPI: message line, cells and the window Ablauf read; {len(events)} changes announced")

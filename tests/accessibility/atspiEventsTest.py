# What a maze run tells a screen reader, counted as a screen reader receives it: every AT-SPI
# event of the running Pfadkunde within each second of a whole run with the window "Ablauf" open
# and "Vorhersagen" on, on one of its pages and at one pause. Orca 43 drops what waits beyond 50
# events, so a second of a run sends at most 30. No key is pressed during the run (the questions
# are answered and the gates opened by the tools' actions), so no focus may move either: the
# focus stays where the student put it, on the box "Vorhersagen" or in the tree of calls.
# Usage: atspiEventsTest.py <folder of Pfadkunde> <page: Programm|Aufrufbaum> <pause position>
#        <where the focus is: box|tree>
import collections
import shutil
import subprocess
import sys
import time

import pyatspi

from atspiSteps import check, debug, finish, run
from atspiTree import find, frames, press

MOST_IN_A_SECOND = 30
END_MESSAGE = "Das Spiel wurde beendet ..."
ANSWER_AFTER_S = 1.0

if shutil.which("xdotool") is None:
    print("übersprungen: xdotool fehlt")
    sys.exit(77)

program_dir, page, pause, focus_on = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
events = []  # (time, type, source's role and name)
counting = False
keys_pressed = 0
controls = {}


def on_event(event):
    if not counting:
        return
    try:
        source = f"{event.source.getRoleName()} {event.source.name!r}"
    except Exception:  # gone meanwhile
        source = "?"
    events.append((time.monotonic(), event.type, event.detail1, source))


def key(name):
    global keys_pressed
    keys_pressed += 1
    subprocess.run(["xdotool", "key", name], check=True)


def controls_of(node):
    # The tree of calls and the lists hold many rows; their cells are no controls.
    yield node
    if node.getRoleName() in ("table", "list", "tree", "tree table"):
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from controls_of(child)


def in_view(role, name=None, description=None, showing=True):
    for frame in frames():
        if frame.name != "Ablauf":
            continue
        for node in controls_of(frame):
            if node.getRoleName() != role:
                continue
            if name is not None and node.name != name:
                continue
            if description is not None and not node.description.startswith(description):
                continue
            if not showing or node.getState().contains(pyatspi.STATE_SHOWING):
                return node
    return None


def focused(node):
    return node is not None and node.getState().contains(pyatspi.STATE_FOCUSED)


def maze_chosen():
    return find("slider", "Pausenzeit") is not None


def set_pause():
    find("slider", "Pausenzeit").queryValue().currentValue = float(pause)


def pause_set():
    return find("label", f"{pause}/{pause * 100}") is not None


def view_open():
    return in_view("check box", "Vorhersagen") is not None


def predictions_on():
    box = in_view("check box", "Vorhersagen")
    if not box.getState().contains(pyatspi.STATE_CHECKED):
        press(box)


def predictions_are_on():
    return in_view("check box", "Vorhersagen").getState().contains(pyatspi.STATE_CHECKED)


def choose_page():
    if page != "Programm":
        press(in_view("page tab", page))


def page_chosen():
    return page == "Programm" or in_view("tree", "Aufrufbaum") is not None


def focus_target():
    if focus_on == "tree":
        return in_view("tree", "Aufrufbaum")
    return in_view("check box", "Vorhersagen")


def tab_once():
    # The student goes there with Tab, as many times as it takes.
    if not focused(focus_target()):
        key("Tab")


def settled():
    # What the Tab told has arrived before the run begins.
    time.sleep(0.5)
    return True


def start_run():
    global counting
    controls["message line"] = find("status bar", "Meldungszeile")
    controls["gate"] = find("push button", "Weiter", showing=False)
    target = focus_target()
    controls["focus"] = f"{target.getRoleName()} {target.name!r}"
    counting = True
    press(find("push button", "Start"))


def run_begun():
    return find("push button", "Start").getState().contains(pyatspi.STATE_ENABLED) is False


def option_states():
    panel = controls["first option"].parent
    return [panel.getChildAtIndex(i).getState() for i in range(panel.childCount)]


def go_on():
    """Answers each question and opens each gate with the tools' actions; False at the end."""
    if controls["message line"].name == END_MESSAGE:
        return False
    # The options are made when the first question comes.
    option = controls.get("first option") or in_view("check box", description="Taste 1")
    controls["first option"] = option
    state = option.getState() if option is not None else pyatspi.StateSet()
    open_question = state.contains(pyatspi.STATE_SHOWING) and not any(
        state.contains(pyatspi.STATE_CHECKED) for state in option_states())
    if open_question:
        # A quick student, who hears the question out first.
        controls.setdefault("asked at", time.monotonic())
        if time.monotonic() - controls["asked at"] >= ANSWER_AFTER_S:
            press(option)
            controls.pop("asked at")
    elif controls["gate"].getState().contains(pyatspi.STATE_SHOWING):
        # The student hears the exit out before going on.
        controls.setdefault("stopped at", time.monotonic())
        if time.monotonic() - controls["stopped at"] >= ANSWER_AFTER_S:
            press(controls["gate"])
            controls.pop("stopped at")
    return True


pyatspi.Registry.registerEventListener(on_event, "object", "window", "focus")
steps = [(lambda: press(find("push button", "OK")),
          lambda: find("label", "Ein Demonstrationsprogramm") is not None),
         (lambda: press(find("menu item", "(1) Wege aus dem Torvelin", showing=False)),
          maze_chosen),
         (set_pause, pause_set),
         (lambda: key("F2"), view_open),
         (predictions_on, predictions_are_on),
         (choose_page, page_chosen),
         (tab_once, lambda: focused(focus_target())),
         (None, settled),
         (start_run, run_begun)]
run(program_dir, steps, retry_s=1.0, then=go_on)

keys_before_end = keys_pressed
check(events, "no event came from the run")
# The busiest second: a window of one second that begins with an event.
most, at = 0, 0
first = 0
for last in range(len(events)):
    while events[last][0] - events[first][0] >= 1.0:
        first += 1
    if last - first + 1 > most:
        most, at = last - first + 1, first
kinds = collections.Counter(f"{kind} {source}" for _, kind, _, source in events[at:at + most])
busiest = "; ".join(f"{n} x {what}" for what, n in kinds.most_common(40))
check(most <= MOST_IN_A_SECOND,
      f"{most} events within one second on {page} at pause {pause}, focus on the {focus_on}:"
      f" {busiest}")
# A focus told again on the control the student chose is no move.
moves = [(kind, source) for _, kind, detail, source in events
         if (kind.startswith("focus") or (kind == "object:state-changed:focused" and detail == 1))
         and source != controls["focus"]]
check(not moves, f"{len(moves)} focus moves without a key, such as {moves[:3]}")
seconds = events[-1][0] - events[0][0] if events else 0
finish(f"AT-SPI: {len(events)} events in {seconds:.0f} s of a run on {page} at pause {pause},"
       f" at most {most} in a second ({busiest})")

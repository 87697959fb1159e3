# The screen reader Orca itself watches a program while the test drives it from outside, the way
# a user would, through AT-SPI actions and xdotool. At every stop of a run (an exit, a solution,
# the end), and when the About box, the help window or an error box opens, the text that a
# sighted user reads there must come out of Orca's speech while the program still stands there.
# Orca runs with its speech turned off; its debug log, read as it is written, holds every
# "SPEECH OUTPUT:" line that it would have spoken.
# Usage: orcaSpeechTest.py pfadkunde|kachelgang <folder of the program> <folder for Orca's log>
import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi
from gi.repository import Atspi

from atspiTree import press, walk

STEP_TIMEOUT_S = float(os.environ.get("ORCA_STEP_TIMEOUT", "30"))
ORCA_START_TIMEOUT_S = 60
DEBUG = bool(os.environ.get("ORCA_DEBUG"))

EXIT_MESSAGE = "Ausgang wurde gefunden.    Weiter mit < TASTE > ..."
END_MESSAGE = "Das Spiel wurde beendet ..."
SOLUTION_MESSAGE = "Lösung # {}    *  Weiter mit < TASTE > ..."
ABOUT_TEXTS = ["TORVELIN", "Version 1.0", "Demonstrationsprogramm zu Tutorial",
               '"Wege aus dem Torvelin"']
HELP_TITLE = "Pfadkunde – das Programm im Überblick"
QUESTION = "Welches Feld markiert die Suche als Nächstes?"
QUESTION_OPTIONS = "1 rechts, 2 unten, 3 links, 4 oben, 5 keines – sie geht zurück"
# The exits of the maze in the order the search reaches them, by the numbers the board gives them.
MAZE_EXITS = ["Ausgang 4 bei Zeile 12, Spalte 20", "Ausgang 3 bei Zeile 12, Spalte 5",
              "Ausgang 2 bei Zeile 7, Spalte 1", "Ausgang 1 bei Zeile 1, Spalte 6"]
WHOLE_RUN_EVERY = 25
VERDICT = ("Richtig. rechts ist frei, und die Suche versucht rechts zuerst, also geht es nach "
           "rechts")

failures = []
started = time.monotonic()


class Failed(Exception):
    pass


def note(*what):
    if DEBUG:
        print(f"{time.monotonic() - started:8.3f}", *what, file=sys.stderr, flush=True)


def plain(text):
    # Orca closes an utterance with a full stop and may fold blanks; compare words only.
    return " ".join(text.split()).rstrip(".").strip()


class Orca:
    """Orca with its speech off, writing its debug log to a terminal so that every line comes
    out at once instead of at the end of a buffer."""

    SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\s*\{.*\})?\s*$")
    PRUNED = re.compile(r"events pruned\. New size: (\d+)")

    def __init__(self, log_path):
        self.utterances = []  # (time, text), in the order spoken
        self.waiting = 0  # the events in Orca's queue, as its log tells them
        self.handled = []  # the events Orca has taken from its queue, in order
        self.lines = threading.Condition()
        self.log = open(log_path, "w", encoding="utf-8")
        self.last_lines = []
        self.ready = False
        self.prefs = tempfile.mkdtemp(prefix="orca-prefs-")
        self.process = None
        self.master = None

    def _launch(self):
        master, slave = pty.openpty()
        self.process = subprocess.Popen(
            ["orca", "--debug-file=/dev/stdout", "--user-prefs", self.prefs,
             "--disable", "speech", "--disable", "braille"],
            stdin=subprocess.DEVNULL, stdout=slave, stderr=subprocess.STDOUT)
        os.close(slave)
        self.master = master
        self.reader = threading.Thread(target=self._read, args=(master,), daemon=True)
        self.reader.start()

    def _read(self, master):
        rest = b""
        while True:
            try:
                chunk = os.read(master, 65536)
            except OSError:  # the terminal closes with Orca
                chunk = b""
            if not chunk:
                with self.lines:
                    self.lines.notify_all()
                return
            rest += chunk
            *complete, rest = rest.split(b"\n")
            with self.lines:
                if self.log.closed:
                    return
                for raw in complete:
                    line = raw.decode("utf-8", "replace").rstrip("\r")
                    self.log.write(line + "\n")
                    self.last_lines = (self.last_lines + [line])[-5:]
                    found = self.SPEECH.search(line)
                    if found:
                        self.utterances.append((time.monotonic(), found.group(1)))
                        note("spoken:", found.group(1))
                    elif "EVENT MANAGER: Queueing " in line:
                        self.waiting += 1
                    elif "EVENT MANAGER: Dequeued " in line:
                        self.waiting = max(0, self.waiting - 1)
                        self.handled.append(line)
                    elif (pruned := self.PRUNED.search(line)):
                        self.waiting = int(pruned.group(1))
                    elif "ORCA: Starting registry" in line:
                        self.ready = True
                self.lines.notify_all()

    def start(self):
        # Orca refuses to start beside another Orca of the same user; that one may be about to
        # end, so the start is tried again for a while.
        deadline = time.monotonic() + ORCA_START_TIMEOUT_S
        self._launch()
        with self.lines:
            while not self.ready:
                if time.monotonic() > deadline:
                    raise Failed(f"Orca was not ready after {ORCA_START_TIMEOUT_S} s;"
                                 f" its last words: {self.last_lines!r}")
                if self.process.poll() is not None:
                    note("Orca ended at its start:", self.last_lines)
                    self.lines.wait(1)
                    os.close(self.master)
                    self._launch()
                self.lines.wait(0.2)

    def mark(self):
        with self.lines:
            return len(self.utterances)

    def wait_for(self, texts, since, what, still_there=None):
        """Waits until every text has been spoken since the mark; still_there() must hold when
        the last one arrives, that is the program must not have moved on."""
        wanted = [plain(t) for t in texts]
        deadline = time.monotonic() + STEP_TIMEOUT_S
        with self.lines:
            while True:
                heard = " ".join(plain(u) for _, u in self.utterances[since:])
                if all(w in heard for w in wanted):
                    break
                if self.process.poll() is not None:
                    raise Failed(f"{what}: Orca has ended")
                if time.monotonic() > deadline:
                    said = [u for _, u in self.utterances[since:]]
                    raise Failed(f"{what}: Orca did not say {texts!r} within {STEP_TIMEOUT_S} s;"
                                 f" it said {said!r}")
                self.lines.wait(0.2)
        if still_there is not None and not still_there():
            raise Failed(f"{what}: spoken only after the program had moved on")
        note("heard", what)

    def handled_mark(self):
        with self.lines:
            return len(self.handled)

    def wait_until_idle(self, what, event=None, since=0):
        """Waits until Orca has handled `event` (if given) and its queue is empty: a user acts on
        what the screen reader has told, and Orca 43 drops the notifications of a queue that has
        grown past 50."""
        deadline = time.monotonic() + STEP_TIMEOUT_S
        with self.lines:
            while self.waiting > 0 or (
                    event and not any(event in line for line in self.handled[since:])):
                if time.monotonic() > deadline:
                    raise Failed(f"{what}: Orca still had {self.waiting} events to handle after"
                                 f" {STEP_TIMEOUT_S} s")
                self.lines.wait(0.2)
        note("Orca idle:", what)

    def count(self, text):
        with self.lines:
            return sum(1 for _, u in self.utterances if plain(text) in plain(u))

    def stop(self):
        if self.process is None:
            return
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.reader.join(2)
        os.close(self.master)
        with self.lines:
            self.log.close()
        shutil.rmtree(self.prefs, ignore_errors=True)


# --- The program, seen through AT-SPI.

class Program:
    def __init__(self, name, folder, executable):
        self.name = name
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy")
        self.process = subprocess.Popen([executable], cwd=folder, env=environment)

    def app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == self.name:
                app.clear_cache()
                return app
        return None

    def find(self, role, name=None, showing=True, contains=None, description=None):
        app = self.app()
        if app is None:
            return None
        for node in walk(app):
            try:
                if role is not None and node.getRoleName() != role:
                    continue
                shown = node.name
                if name is not None and shown.strip() != name.strip():
                    continue
                if contains is not None and contains not in shown:
                    continue
                if description is not None and node.description != description:
                    continue
                if showing and not node.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                return node
            except Exception:  # gone while we looked
                continue
        return None

    def stop(self):
        if self.process is None:
            return
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()




def until(condition, what, timeout=STEP_TIMEOUT_S):
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = condition()
        except Exception as error:  # the tree changes under us while the program works
            note(f"retrying {what}: {error}")
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failed(f"timed out waiting for {what}")
        time.sleep(0.05)




def click(node):
    # A real click where the control lies: for the items whose action would run a modal box
    # inside the tool's call and so hold the answer back until the box is closed.
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=10)


def showing(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)


# --- Pfadkunde

def run_pfadkunde(orca, folder):
    program = Program("Pfadkunde", folder, "./Pfadkunde")
    try:
        pfadkunde_steps(orca, program)
    finally:
        program.stop()


def run_pfadkunde_predictions(orca, folder):
    # "Vorhersagen" in the window "Ablauf": the question with its options while the run holds,
    # and the verdict after an answer given by its digit key.
    program = Program("Pfadkunde", folder, "./Pfadkunde")
    try:
        press(until(lambda: program.find("push button", "OK"), "the About box"))
        until(lambda: program.find("label", "Ein Demonstrationsprogramm"), "the title screen")
        press(until(lambda: program.find("menu item", "(1) Wege aus dem Torvelin", showing=False),
                    "the maze's menu item"))
        until(lambda: program.find("slider", "Pausenzeit"), "the pause slider")
        handled = orca.handled_mark()
        xdotool("key", "F2")
        press(until(lambda: program.find("check box", "Vorhersagen"), "the box Vorhersagen"))
        orca.wait_until_idle("Ablauf and the box Vorhersagen",
                             "object:state-changed:checked [check box | Vorhersagen]", handled)
        mark = orca.mark()
        press(until(lambda: program.find("push button", "Start"), "the start button"))
        option = until(lambda: program.find(None, "1 rechts"), "the question's options")
        orca.wait_for([QUESTION, QUESTION_OPTIONS], mark, "the question", lambda: showing(option))
        orca.wait_until_idle("the question")
        mark = orca.mark()
        xdotool("key", "1")
        orca.wait_for([VERDICT], mark, "the verdict")
    finally:
        program.stop()


def run_pfadkunde_whole_run_with_predictions(orca, folder):
    # A whole maze run at the program's own pause with "Vorhersagen" on and the tree of calls on
    # view, as a blind student has it: every question, every verdict and every exit (the main
    # window's message and the exit told in "Ablauf") comes out of Orca's speech, each after the
    # one before. A question is answered by its digit once Orca has said it, and the gate is
    # opened once the exit has been said.
    program = Program("Pfadkunde", folder, "./Pfadkunde")
    try:
        press(until(lambda: program.find("push button", "OK"), "the About box"))
        until(lambda: program.find("label", "Ein Demonstrationsprogramm"), "the title screen")
        press(until(lambda: program.find("menu item", "(1) Wege aus dem Torvelin", showing=False),
                    "the maze's menu item"))
        until(lambda: program.find("slider", "Pausenzeit"), "the pause slider")
        message_line = until(lambda: program.find("status bar", "Meldungszeile"),
                             "the message line")
        gate = until(lambda: program.find("push button", "Weiter", showing=False), "the gate")
        xdotool("key", "F2")
        every = until(lambda: program.find("spin button", "alle … Schritte"), "alle … Schritte")
        every.queryValue().currentValue = float(WHOLE_RUN_EVERY)
        press(until(lambda: program.find("check box", "Vorhersagen"), "the box Vorhersagen"))
        question = until(lambda: program.find("label", contains="", description="Frage"),
                         "the question line")
        first = until(lambda: program.find("check box", "1 rechts"), "the first option")
        options = first.parent
        handled = orca.handled_mark()
        press(until(lambda: program.find("page tab", "Aufrufbaum"), "the tab Aufrufbaum"))
        orca.wait_until_idle("Ablauf with Vorhersagen and Aufrufbaum",
                             "object:state-changed:selected", handled)

        def open_question():
            if not question.name.strip():
                return False
            return not any(options.getChildAtIndex(i).getState().contains(pyatspi.STATE_CHECKED)
                           for i in range(options.childCount))

        heard = {"questions": 0, "verdicts": 0, "exits": 0}
        # An exit's question comes while its gate waits: the exits are heard in their order, the
        # questions and verdicts in theirs.
        mark = exit_mark = orca.mark()
        press(until(lambda: program.find("push button", "Start"), "the start button"))
        while True:
            at_gate = lambda: showing(gate) and message_line.name == EXIT_MESSAGE
            state = until(lambda: ("question" if open_question() else
                                   "gate" if at_gate() else
                                   "end" if message_line.name == END_MESSAGE else None),
                          "the next question, exit or end", timeout=90)
            if state == "end":
                break
            if state == "question":
                asked = question.name
                orca.wait_for([asked], mark, f"question {heard['questions'] + 1}", open_question)
                heard["questions"] += 1
                mark = orca.mark()
                xdotool("key", "1")
                verdict = until(lambda: program.find("label", contains=". ", description="Antwort")
                                if not open_question() else None, "the verdict")
                orca.wait_for([verdict.name], mark, f"verdict {heard['verdicts'] + 1}")
                heard["verdicts"] += 1
                mark = orca.mark()
                continue
            place = MAZE_EXITS[heard["exits"]]
            orca.wait_for([EXIT_MESSAGE, place], exit_mark, f"exit {heard['exits'] + 1}", at_gate)
            heard["exits"] += 1
            mark = exit_mark = orca.mark()
            press(gate)
        orca.wait_for([END_MESSAGE], mark, "the end of the run with Vorhersagen")
        if heard["exits"] != 4 or heard["questions"] < 4 or heard["verdicts"] != heard["questions"]:
            failures.append(f"the whole run with Vorhersagen told {heard}")
        note("whole run with Vorhersagen:", heard)
    finally:
        program.stop()


def run_pfadkunde_look_back(orca, folder):
    # The timeline of "Ablauf": a step back at the first exit is spoken in one line, with the
    # word that the run now waits, and the way back to the present.
    program = Program("Pfadkunde", folder, "./Pfadkunde")
    try:
        press(until(lambda: program.find("push button", "OK"), "the About box"))
        until(lambda: program.find("label", "Ein Demonstrationsprogramm"), "the title screen")
        press(until(lambda: program.find("menu item", "(1) Wege aus dem Torvelin", showing=False),
                    "the maze's menu item"))
        slider = until(lambda: program.find("slider", "Pausenzeit"), "the pause slider")
        slider.queryValue().currentValue = 0.0
        until(lambda: program.find("label", "0/0"), "the pause at 0")
        message_line = until(lambda: program.find("status bar", "Meldungszeile"),
                             "the message line")
        gate = until(lambda: program.find("push button", "Weiter", showing=False), "the gate")
        xdotool("key", "F2")
        until(lambda: program.find("push button", "Zurück", showing=False), "the timeline")
        press(until(lambda: program.find("push button", "Start"), "the start button"))
        until(lambda: showing(gate) and message_line.name == EXIT_MESSAGE, "the first exit")
        # The user clicks into the code of "Ablauf", where the arrows move the timeline (on its
        # tab bar they switch the pages).
        click(until(lambda: program.find("list", "Programmtext"), "the code"))
        mark = orca.mark()
        xdotool("key", "Left")
        orca.wait_for(["Schritt", "von", "versucht", "Rückblick, der Lauf wartet."], mark,
                      "a step back held the run")
        mark = orca.mark()
        xdotool("key", "End")
        orca.wait_for(["Gegenwart, der Lauf wartet am Tor."], mark, "the present again")
    finally:
        program.stop()


def about_box_open(program):
    return program.find("push button", "OK") is not None


def pfadkunde_steps(orca, program):
    mark = orca.mark()
    ok = until(lambda: program.find("push button", "OK"), "the About box at the start")
    orca.wait_for(ABOUT_TEXTS, mark, "About box at the start",
                  lambda: about_box_open(program))
    press(ok)
    until(lambda: program.find("label", "Ein Demonstrationsprogramm"), "the title screen")

    # The maze with no pause between the steps.
    press(until(lambda: program.find("menu item", "(1) Wege aus dem Torvelin", showing=False),
                "the maze's menu item"))
    slider = until(lambda: program.find("slider", "Pausenzeit"), "the pause slider")
    slider.queryValue().currentValue = 0.0
    until(lambda: program.find("label", "0/0"), "the pause at 0")
    message_line = until(lambda: program.find("status bar", "Meldungszeile"), "the message line")
    gate = until(lambda: program.find("push button", "Weiter", showing=False), "the gate")
    mark = orca.mark()
    press(until(lambda: program.find("push button", "Start"), "the start button"))
    for exit_number in range(1, 5):
        at_gate = lambda: showing(gate) and message_line.name == EXIT_MESSAGE
        until(at_gate, f"the run at exit {exit_number}")
        orca.wait_for([EXIT_MESSAGE], mark, f"exit {exit_number}", at_gate)
        mark = orca.mark()
        # The gate's action is carried out before the call returns: the stop is over.
        press(gate)
    finished = lambda: message_line.name == END_MESSAGE
    until(finished, "the end of the maze run")
    orca.wait_for([END_MESSAGE], mark, "end of the maze run", finished)

    # The maze editor after the run: each move and change of the framed cell is spoken.
    for keys, text in (("ctrl+e", "Zeile 0, Spalte 0: frei"), ("Right", "Zeile 0, Spalte 1: frei"),
                       ("m", "Zeile 0, Spalte 1: Mauer"), ("f", "Zeile 0, Spalte 1: frei")):
        mark = orca.mark()
        xdotool("key", keys)
        shown = lambda: message_line.name == text
        until(shown, f"the editor's cell after {keys}")
        orca.wait_for([text], mark, f"the editor after {keys}", shown)
    xdotool("key", "ctrl+e")
    until(lambda: not message_line.name.startswith("Zeile "), "the end of editing")

    # The queens for four: both solutions.
    press(until(lambda: program.find("push button", "Stopp"), "Stopp after the maze"))
    until(lambda: program.find("label", "Ein Demonstrationsprogramm"), "the title after Stopp")
    press(until(lambda: program.find("menu item", "(2) Problem der acht Damen", showing=False),
                "the queens' menu item"))
    choice = until(lambda: program.find("list", "Anzahl der Damen"), "the list of queens")
    # The keyboard's way to the list: Tab from the board.
    def focus_in_list():
        if choice.getState().contains(pyatspi.STATE_FOCUSED):
            return True
        xdotool("key", "Tab")
        time.sleep(0.2)
        return False
    until(focus_in_list, "the focus in the list")
    # End moves the selection to the last entry, " Vier Damen", and so picks it.
    xdotool("key", "End")
    until(lambda: program.find("label", "2 Lösungen") or program.find("panel", "2 Lösungen"),
          "the pick of four queens")
    mark = orca.mark()
    press(until(lambda: program.find("push button", "Start"), "Start for the queens"))
    for number in (1, 2):
        text = SOLUTION_MESSAGE.format(number)
        at_gate = lambda: showing(gate) and message_line.name == text
        until(at_gate, f"solution {number}")
        orca.wait_for([text], mark, f"solution {number}", at_gate)
        mark = orca.mark()
        press(gate)
    press(until(lambda: program.find("push button", "Stopp"), "Stopp after the queens"))
    until(lambda: program.find("label", "Ein Demonstrationsprogramm"), "the title after Stopp")
    tree_of_calls(orca, program)

    # The About box once more, from the menu.
    mark = orca.mark()
    click(until(lambda: program.find("menu item", "Info"), "the Info item"))
    ok = until(lambda: program.find("push button", "OK"), "the About box from Info")
    orca.wait_for(ABOUT_TEXTS, mark, "About box from Info", lambda: about_box_open(program))
    press(ok)
    until(lambda: program.find("label", "Ein Demonstrationsprogramm"), "the title after OK")

    # The help window at its topic.
    mark = orca.mark()
    press(until(lambda: program.find("push button", "Hilfe"), "the help button"))
    # A window of its own (Qt makes it a filler, not a frame), titled by the help file.
    help_open = lambda: program.find(None, contains="Hilfe –") is not None
    until(help_open, "the help window")
    orca.wait_for([HELP_TITLE], mark, "help window", help_open)

    told_as_often_as_shown(orca, {EXIT_MESSAGE: 4, END_MESSAGE: 1, SOLUTION_MESSAGE.format(1): 1,
                                  SOLUTION_MESSAGE.format(2): 1})


def tree_of_calls(orca, program):
    # The window "Ablauf" opened with F2 on the main window, its page "Aufrufbaum" chosen, and
    # the keyboard moved into the tree of the latest run from the tab with Tab alone.
    xdotool("key", "F2")
    tab = until(lambda: program.find("page tab", "Aufrufbaum"), "the tab Aufrufbaum")
    press(tab)
    tree = until(lambda: program.find("tree", "Aufrufbaum"), "the tree of calls")
    mark = orca.mark()

    def focus_in_tree():
        if tree.getState().contains(pyatspi.STATE_FOCUSED):
            return True
        xdotool("key", "Tab")
        time.sleep(0.2)
        return False
    until(focus_in_tree, "the keyboard in the tree")
    orca.wait_for(["Aufrufbaum tree"], mark, "the focus in the tree")
    time.sleep(0.5)
    # Each call read with its open state and its level; Right opens a call, and Right again goes
    # into it.
    steps = [(["Down"], ["Versuche(2) nach Dame (1, 1): Sackgasse collapsed", "Ebene 2"]),
             (["Right", "Right"],
              ["Versuche(3) nach Dame (2, 3): Spalten 2 und 4 bedroht", "Ebene 3"]),
             (["Left"], ["Versuche(2) nach Dame (1, 1): Sackgasse expanded", "Ebene 2"]),
             (["Up"], ["Versuche(1): 2 Lösungen darunter expanded", "Ebene 1"])]
    for keys, texts in steps:
        mark = orca.mark()
        for key in keys:
            xdotool("key", key)
            time.sleep(0.3)
        orca.wait_for(texts, mark, f"the tree after {' '.join(keys)}")


def told_as_often_as_shown(orca, times):
    # Each stop is told once, not once more on the way out.
    for text, shown in times.items():
        if orca.count(text) != shown:
            failures.append(f"{text!r} was spoken {orca.count(text)} times, not {shown}")


# --- Kachelgang

def run_kachelgang(orca, folder):
    program = Program("Kachelgang", folder, "./Kachelgang")
    try:
        status = until(lambda: program.find("status bar", "Meldungszeile"), "the status line")
        start = until(lambda: program.find("push button", "Starten"), "the start button")
        weiter = until(lambda: program.find("push button", "Weiter", showing=False), "Weiter")
        mark = orca.mark()
        press(start)
        at_exit = lambda: showing(weiter) and status.name == "Ausgang gefunden"
        until(at_exit, "the walk at the exit", timeout=120)
        orca.wait_for(["Ausgang gefunden"], mark, "the exit", at_exit)
        mark = orca.mark()
        press(weiter)
        finished = lambda: status.name == "Durchlauf beendet"
        until(finished, "the end of the walk", timeout=120)
        orca.wait_for(["Durchlauf beendet"], mark, "the end of the walk", finished)
        told_as_often_as_shown(orca, {"Ausgang gefunden": 1, "Durchlauf beendet": 1})
    finally:
        program.stop()


def run_kachelgang_broken_tile(orca, folder):
    # The tiles of the folder without 04.bmp: the error box comes up as the window is made.
    broken = tempfile.mkdtemp(prefix="kachelgang-broken-")
    try:
        for name in os.listdir(folder):
            if name != "04.bmp":
                os.symlink(os.path.join(folder, name), os.path.join(broken, name))
        program = Program("Kachelgang", broken, os.path.join(folder, "Kachelgang"))
        try:
            text = "Die Datei »04.bmp« kann nicht geöffnet werden."
            mark = orca.mark()
            ok = until(lambda: program.find("push button", "OK"), "the error box")
            orca.wait_for([text], mark, "the error box", lambda: showing(ok))
            press(ok)
        finally:
            program.stop()
    finally:
        shutil.rmtree(broken, ignore_errors=True)


def main():
    which, folder, log_folder = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3]
    # The client asks the program each time; a cache would keep states of closed windows.
    pyatspi.Registry.getDesktop(0).set_cache_mask(Atspi.Cache.NONE)
    orca = Orca(os.path.join(log_folder, f"orca-{which}.log"))
    try:
        orca.start()
        if which == "pfadkunde":
            run_pfadkunde(orca, folder)
            run_pfadkunde_predictions(orca, folder)
            run_pfadkunde_look_back(orca, folder)
            run_pfadkunde_whole_run_with_predictions(orca, folder)
        else:
            run_kachelgang(orca, folder)
            run_kachelgang_broken_tile(orca, folder)
    except Failed as error:
        failures.append(str(error))
    finally:
        orca.stop()
    if failures:
        print("FAILED:\n  " + "\n  ".join(failures))
        print(f"Orca's log: {os.path.join(log_folder, f'orca-{which}.log')}")
        sys.exit(1)
    print(f"Orca spoke every text of {which} while the program stood at it"
          f" ({len(orca.utterances)} utterances)")


main()

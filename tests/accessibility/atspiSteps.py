"""Driving the running Pfadkunde through AT-SPI step by step, as the AT-SPI tests do.

Each step is an action and the sign that it took effect; an action that shows no effect within
`retry_s` is done again, since the program may not have been ready for it.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

TIMEOUT_S = int(os.environ.get("ATSPI_TIMEOUT", "90"))
DEBUG = bool(os.environ.get("ATSPI_DEBUG"))

failures = []
started = time.monotonic()


def check(condition, what):
    if not condition:
        failures.append(what)


def debug(*what):
    if DEBUG:
        print(round(time.monotonic() - started, 3), *what, file=sys.stderr)


def run(program_dir, steps, retry_s, then=None):
    """Starts Pfadkunde from `program_dir` and does `steps`, pairs (action or None, done), in
    order. Afterwards `then` is called every 100 ms until it returns False. Gives up after
    ATSPI_TIMEOUT seconds."""
    steps = list(steps)
    last_action = None

    def tick():
        nonlocal last_action
        if time.monotonic() - started > TIMEOUT_S:
            where = getattr(steps[0][0], "__name__", "a step") if steps else "the end"
            failures.append(f"timed out at {where}, {len(steps)} steps left")
            pyatspi.Registry.stop()
            return False
        try:
            if steps and last_action is not None and steps[0][1]():
                steps.pop(0)
                last_action = None
            if steps:
                action = steps[0][0]
                if last_action is None or time.monotonic() - last_action > retry_s:
                    debug("step", getattr(action, "__name__", action))
                    if action is not None:
                        action()
                    last_action = time.monotonic()
                return True
            if then is None or not then():
                pyatspi.Registry.stop()
                return False
        except Exception as error:  # the tree changes under us while the program works
            print(f"retrying: {error}", file=sys.stderr)
        return True

    # While its main loop runs, the client would answer from a cache that keeps "showing" for the
    # controls of a closed window; every question goes to the program instead.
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


def finish(summary):
    """Exits with the failures checked, or prints `summary`."""
    if failures:
        print("FAILED:\n  " + "\n  ".join(failures))
        sys.exit(1)
    print(summary)

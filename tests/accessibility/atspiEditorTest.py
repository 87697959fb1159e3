# The running Pfadkunde read through AT-SPI as a screen reader reads it: the editor of the tab
# "Eigene Suche" in "Ablauf" is editable text by that name, and its lines are its text.
# Usage: atspiEditorTest.py <folder of Pfadkunde>
import shutil
import subprocess
import sys

import pyatspi

from atspiSteps import check, finish, run
from atspiTree import find, press

if shutil.which("xdotool") is None:
    print("übersprungen: xdotool fehlt")
    sys.exit(77)

program_dir = sys.argv[1]
TEMPLATE_LINE = "def suche(zeile, spalte):"
read = []


def editor():
    return find("text", "Eigene Suche", showing=False)


def choose_template():
    button = find("push button", "Vorlage", showing=False)
    if button is not None:
        press(button)


def template_read():
    node = editor()
    if node is None:
        return False
    text = node.queryText()
    read[:] = [text.getText(0, -1), node.getState().contains(pyatspi.STATE_EDITABLE)]
    return TEMPLATE_LINE in read[0]


def about_box_shown():
    return find("push button", "OK") is not None


def title_shown():
    return find("label", "Ein Demonstrationsprogramm") is not None


def key(name):
    def press_key():
        subprocess.run(["xdotool", "key", name], check=True)
    press_key.__name__ = name
    return press_key


# "Ablauf" and its tabs are made at the first F2.
run(program_dir, [(None, about_box_shown), (key("Return"), title_shown),
                  (key("F2"), lambda: editor() is not None), (choose_template, template_read)],
    retry_s=2.0)

check(bool(read) and TEMPLATE_LINE in read[0], f"the editor reads {read!r}")
check(bool(read) and read[1], "the editor is not editable text")
finish("AT-SPI: the editor of the own search is read as editable text with its lines")

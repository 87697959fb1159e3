"""Finding a running program's controls in the AT-SPI tree, as a screen reader sees them."""

import pyatspi


def walk(node):
    """Every node below `node`; a table's or a list's many cells are not walked."""
    yield node
    if node.getRoleName() in ("table", "list"):
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(role, name, showing=True, program="Pfadkunde"):
    """The first control of `program` with that role and name (blanks at the ends aside)."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name != program:
            continue
        for node in walk(app):
            if node.getRoleName() == role and node.name.strip() == name.strip():
                if not showing or node.getState().contains(pyatspi.STATE_SHOWING):
                    return node
    return None


def frames(program="Pfadkunde"):
    """The top-level windows of `program`."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == program:
            for j in range(app.childCount):
                frame = app.getChildAtIndex(j)
                if frame is not None:
                    yield frame


def press(node):
    node.queryAction().doAction(0)

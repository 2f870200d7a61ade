#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Reads what a screen reader hears of a running Tumblot through AT-SPI: prints every
# control of its windows as role, name, description, the label it is tied to and its
# value, and fails when a control that takes the focus has no name or the name of another
# control of its window. The items of a drop-down list are its choices, not controls of
# their own: a drop-down list is named by its current item and tied to its label.
import sys
import time

import pyatspi

APPLICATION = sys.argv[1] if len(sys.argv) > 1 else "Tumblot"
WANTED_CONTROLS = 10  # the main window has a dozen focusable controls


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name.lower() == APPLICATION.lower():
            return app
    return None


def labels(acc):
    names = []
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def walk(acc, depth, rows, in_choice_list=False):
    states = acc.getState()
    control = (not in_choice_list and states.contains(pyatspi.STATE_FOCUSABLE)
               and states.contains(pyatspi.STATE_SHOWING))
    extra = ""
    if acc.description:
        extra += " (%s)" % acc.description
    if labels(acc):
        extra += " labelled by %r" % ", ".join(labels(acc))
    try:
        extra += " value=%s" % acc.queryValue().currentValue
    except NotImplementedError:
        pass
    rows.append((depth, acc.getRoleName(), acc.name, extra, control))
    choices = in_choice_list or acc.getRole() == pyatspi.ROLE_COMBO_BOX
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, rows, choices)


def read_windows(app):
    windows = []
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        rows = []
        walk(window, 0, rows)
        windows.append((window.name, rows))
    return windows


def main():
    deadline = time.time() + 30
    windows = []
    while time.time() < deadline:
        app = find_application()
        if app is not None:
            windows = read_windows(app)
            focusable = sum(1 for _, rows in windows for row in rows if row[4])
            if focusable >= WANTED_CONTROLS:
                break
        time.sleep(0.5)
    if not windows:
        print("error: no application %s on the accessibility bus" % APPLICATION)
        return 1
    faults = []
    for title, rows in windows:
        print("window %r" % title)
        names = {}
        for depth, role, name, extra, control in rows:
            mark = "*" if control else " "
            print("%s %s%s %r%s" % (mark, "  " * depth, role, name, extra))
            if not control:
                continue
            if not name:
                faults.append("%s in %r has no name" % (role, title))
            elif name in names:
                faults.append("%s %r in %r has the name of a %s" % (role, name, title, names[name]))
            else:
                names[name] = role
        if len(names) < WANTED_CONTROLS:
            faults.append("%r shows only %d focusable controls" % (title, len(names)))
    for fault in faults:
        print("error: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# What a screen reader hears of Tumblot, read through AT-SPI. Starts the program given as
# the first argument (its settings must name a folder to draw from), prints every control of
# its windows as role, name, description, the label it is tied to and its value, then
# presses the start button and listens to the run (told by notifications that appear, which
# a screen reader speaks wherever the focus is), then steps the spin box up once.
# Fails when a control that takes the focus has no name or the name of another control of
# its window, when the limit's box is no spin box holding its value as a number and as a
# text of one run (a screen reader speaks a text by its runs), when the run is told more
# than twelve times or not to its end, when the start button's name changes during the run,
# or when a step of the arrows is not told once with its new value, by them and by the box. Then it opens the options dialog from the menu and checks its
# controls the same way, and closes it with its cancel button. The items of a drop-down list are its
# choices, not controls of their own: a drop-down list is named by its current item and
# tied to its label.
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
APPLICATION = "Tumblot"
START_BUTTON = "ランダムセレクト開始"
SPIN_BOX = "上限値の増減"
COUNTER = "上限値"
LIMIT = 200
FINISHED = "出力完了"
WANTED_CONTROLS = 10  # the main window has a dozen focusable controls
OPTIONS_MENU = "オプション"
OPTIONS_TITLE = "オプション"
OPTIONS_CANCEL = "キャンセル"
WANTED_OPTIONS_CONTROLS = 20  # the options dialog has a score and more
MOST_PROGRESS_NOTICES = 12  # each tenth from 0 % to 100 %, and the end
TIMEOUT_SECONDS = 60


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
    rows.append((depth, acc, extra, control))
    choices = in_choice_list or acc.getRole() == pyatspi.ROLE_COMBO_BOX
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, rows, choices)


def find_named(acc, role, name):
    """The first control below acc of the role whose name begins with name."""
    if acc is None:
        return None
    if acc.getRole() == role and acc.name.startswith(name):
        return acc
    for i in range(acc.childCount):
        found = find_named(acc.getChildAtIndex(i), role, name)
        if found is not None:
            return found
    return None


def naming_faults(window, rows, wanted=WANTED_CONTROLS):
    faults = []
    names = {}
    print("window %r" % window.name)
    for depth, acc, extra, control in rows:
        print("%s %s%s %r%s" % ("*" if control else " ", "  " * depth, acc.getRoleName(),
                                acc.name, extra))
        if not control:
            continue
        if not acc.name:
            faults.append("%s in %r has no name" % (acc.getRoleName(), window.name))
        elif acc.name in names:
            faults.append("%s %r in %r has the name of a %s" %
                          (acc.getRoleName(), acc.name, window.name, names[acc.name]))
        else:
            names[acc.name] = acc.getRoleName()
    if len(names) < wanted:
        faults.append("%r shows only %d focusable controls" % (window.name, len(names)))
    return faults


class Check:
    def __init__(self):
        self.faults = []
        self.start_button = None
        self.spin_box = None
        self.counter = None
        self.value_changes = 0
        self.counter_changes = 0
        self.descriptions = []
        self.name_changes = 0
        self.finished = False
        self.stepped_value = None
        self.options_checked = False

    def on_event(self, event):
        if event.source is None:
            return
        if event.source == self.spin_box and event.type.endswith("accessible-value"):
            self.value_changes += 1
            return
        if event.source == self.counter and event.type.endswith("accessible-value"):
            self.counter_changes += 1
            return
        if event.type == "object:state-changed:showing" and event.detail1 \
           and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            told = event.source.name
            self.descriptions.append(told)
            if told.startswith(FINISHED) and not self.finished:
                self.finished = True
                GLib.timeout_add(500, self.step_spin_box)
            return
        if event.source == self.start_button and event.type.endswith("accessible-name"):
            self.name_changes += 1

    def read_tree(self):
        app = find_application()
        if app is None:
            return True
        windows = []
        for i in range(app.childCount):
            rows = []
            walk(app.getChildAtIndex(i), 0, rows)
            windows.append((app.getChildAtIndex(i), rows))
        if sum(1 for _, rows in windows for row in rows if row[3]) < WANTED_CONTROLS:
            return True  # not all there yet: again
        for window, rows in windows:
            self.faults += naming_faults(window, rows)
            for _, acc, _, control in rows:
                if control and acc.name == START_BUTTON:
                    self.start_button = acc
                if control and acc.name == SPIN_BOX:
                    self.spin_box = acc
                if control and acc.name == COUNTER:
                    self.counter = acc
        self.check_counter()
        if self.start_button is None:
            self.faults.append("no start button named %r" % START_BUTTON)
            self.stop()
        else:
            print("pressing %r" % START_BUTTON)
            self.start_button.queryAction().doAction(0)
        return False

    def check_counter(self):
        if self.counter is None:
            self.faults.append("no control named %r" % COUNTER)
            return
        role = self.counter.getRole()
        value = self.counter.queryValue().currentValue if role == pyatspi.ROLE_SPIN_BUTTON \
            else None
        text = self.counter.queryText()
        shown = text.getText(0, -1)
        _, start, end = text.getAttributeRun(len(shown) - 1, False)
        print("%r: %s, value %s, text %r in a run of %d..%d" %
              (COUNTER, self.counter.getRoleName(), value, shown, start, end))
        if role != pyatspi.ROLE_SPIN_BUTTON or value != LIMIT or shown != str(LIMIT) \
           or (start, end) != (0, len(shown)):
            self.faults.append("%r is not a spin box holding %d in one run" % (COUNTER, LIMIT))

    def step_spin_box(self):
        if self.spin_box is None:
            self.faults.append("no spin box named %r" % SPIN_BOX)
            return self.stop()
        action = self.spin_box.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        print("stepping %r up (actions: %s)" % (SPIN_BOX, ", ".join(names)))
        action.doAction(names.index("Increase") if "Increase" in names else 0)
        GLib.timeout_add(1000, self.open_options)
        return False

    def open_options(self):
        if self.spin_box is not None and self.finished:
            self.stepped_value = self.spin_box.queryValue().currentValue
        entry = find_named(find_application(), pyatspi.ROLE_MENU_ITEM, OPTIONS_MENU)
        if entry is None:
            self.faults.append("no menu entry named %r" % OPTIONS_MENU)
            return self.stop()
        # The entry's action would wait for the modal dialog to close: it is clicked instead.
        x, y, width, height = entry.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print("opening %r" % entry.name)
        pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, "b1c")
        GLib.timeout_add(1500, self.read_options)
        return False

    def read_options(self):
        app = find_application()
        dialog = None
        for i in range(app.childCount):
            if app.getChildAtIndex(i).name == OPTIONS_TITLE:
                dialog = app.getChildAtIndex(i)
        if dialog is None:
            self.faults.append("no window named %r" % OPTIONS_TITLE)
            return self.stop()
        rows = []
        walk(dialog, 0, rows)
        self.faults += naming_faults(dialog, rows, WANTED_OPTIONS_CONTROLS)
        self.options_checked = True
        cancel = find_named(dialog, pyatspi.ROLE_PUSH_BUTTON, OPTIONS_CANCEL)
        if cancel is None:
            self.faults.append("no button named %r" % OPTIONS_CANCEL)
        else:
            cancel.queryAction().doAction(0)
        GLib.timeout_add(500, self.stop)
        return False

    def stop(self):
        pyatspi.Registry.stop()
        return False

    def judge(self):
        print("heard during the run: %s" % " / ".join(self.descriptions))
        print("name changes of the start button: %d" % self.name_changes)
        if self.start_button is None:
            return
        if not self.finished:
            self.faults.append("the end of the run was not told")
        if len(self.descriptions) > MOST_PROGRESS_NOTICES:
            self.faults.append("the run was told %d times" % len(self.descriptions))
        if self.name_changes:
            self.faults.append("the start button's name changed %d times" % self.name_changes)
        if self.finished and not self.options_checked:
            self.faults.append("the options dialog was not checked")
        if self.finished:
            value = self.stepped_value
            print("the spin box was told %d value changes, now %s; the box %d" %
                  (self.value_changes, value, self.counter_changes))
            if self.value_changes != 1 or value != LIMIT + 1:
                self.faults.append("a step of the spin box was told %d times, to %s" %
                                   (self.value_changes, value))
            if self.counter_changes != 1:
                self.faults.append("a step of the spin box was told by %r %d times" %
                                   (COUNTER, self.counter_changes))


def main():
    check = Check()
    # Listening before the program starts: it learns of the listeners when it connects.
    # Qt sends value changes only to those who asked for them by name.
    pyatspi.Registry.registerEventListener(check.on_event, "object:property-change",
                                           "object:property-change:accessible-value",
                                           "object:state-changed:showing")
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([PROGRAM], env=env)
    GLib.timeout_add(500, check.read_tree)
    GLib.timeout_add_seconds(TIMEOUT_SECONDS, check.stop)
    pyatspi.Registry.start()
    program.terminate()
    program.wait()
    check.judge()
    if not check.start_button and not check.faults:
        check.faults.append("no application %s on the accessibility bus" % APPLICATION)
    for fault in check.faults:
        print("error: " + fault)
    return 1 if check.faults else 0


if __name__ == "__main__":
    sys.exit(main())

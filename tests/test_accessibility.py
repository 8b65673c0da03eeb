#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a screen reader sees it: the real program on an X server of
its own (Xvfb, from xvfb-run), its accessible tree read over the
accessibility bus of a private D-Bus session (dbus-run-session), keys sent
by xdotool. No focusable part may lack a name; the picture says where
"Bild 2" lies, and says it again as the keyboard moves it.

    dbus-run-session -- xvfb-run -a /usr/bin/python3 tests/test_accessibility.py build/velunor
"""
import os
import subprocess
import sys
import time

import pyatspi


def fail(why):
    print("FAIL: " + why)
    sys.exit(1)


def application(name, deadline):
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    fail("no application '%s' on the accessibility bus" % name)


def nodes(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from nodes(child)


def named(app, name, role=None):
    for node in nodes(app):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    fail("no part named '%s'" % name)


def wait_for(read, wanted, deadline):
    seen = read()
    while wanted not in seen and time.time() < deadline:
        time.sleep(0.2)
        seen = read()
    if wanted not in seen:
        fail("expected '%s', read '%s'" % (wanted, seen))


def main():
    program = sys.argv[1]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8", LANGUAGE="", LC_ALL="", LC_MESSAGES="")
    environment.pop("QT_QPA_PLATFORM", None)
    velunor = subprocess.Popen([program], env=environment)
    try:
        deadline = time.time() + 30
        app = application("Velunor", deadline)
        named(app, "Zweifolia")  # the window
        unnamed = [node.getRoleName() for node in nodes(app)
                   if node.getState().contains(pyatspi.STATE_FOCUSABLE) and node.getState().contains(pyatspi.STATE_SHOWING)
                   and not node.name.strip()]
        if unnamed:
            fail("focusable parts without a name: " + ", ".join(unnamed))
        field = named(app, "Text", pyatspi.ROLE_TEXT)
        if "changes as you type" not in field.description:
            fail("the field's description says '%s'" % field.description)
        picture = named(app, "Bild 1 and Bild 2")
        wait_for(lambda: picture.description, "Bild 2 lies 260 pixels below Bild 1", deadline)

        # Without a window manager the keys go to the window under the pointer.
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Zweifolia$"], env=environment,
                                capture_output=True, text=True, check=True).stdout.split()[0]
        subprocess.run(["xdotool", "mousemove", "--window", window, "--sync", "270", "300"], env=environment, check=True)
        subprocess.run(["xdotool", "key", "Page_Up"], env=environment, check=True)
        wait_for(lambda: picture.description, "Bild 2 lies 250 pixels below Bild 1", deadline)
        subprocess.run(["xdotool", "key", "--repeat", "25", "--delay", "20", "Page_Up"], env=environment, check=True)
        wait_for(lambda: picture.description, "Bild 2 lies exactly on Bild 1", deadline)
        subprocess.run(["xdotool", "key", "Down"], env=environment, check=True)
        wait_for(lambda: picture.description, "Bild 2 lies 1 pixel below Bild 1", deadline)
        print("PASS")
    finally:
        velunor.kill()


main()

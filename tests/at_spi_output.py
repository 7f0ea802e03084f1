# Reads the output window over a real AT-SPI bus as a screen reader does; run by
# test_accessible_names inside a bus and a display of its own. Exits 0 when all holds, else
# prints what fell short.
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(text):
    print(text)
    sys.exit(1)


def text_objects(node, depth=0):
    if node is None or depth > 20:
        return
    try:
        node.queryText()
        yield node
    except NotImplementedError:
        pass
    for child in node:
        yield from text_objects(child, depth + 1)


heard = []


def on_description(event):
    heard.append(event.source.description)
    pyatspi.Registry.stop()


pyatspi.Registry.registerEventListener(on_description,
                                       "object:property-change:accessible-description")
environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
child = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                         env=environment)
view = None
for _ in range(100):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == child.pid:
            view = next((o for o in text_objects(app) if o.queryText().characterCount > 0), None)
    if view is not None:
        break
    time.sleep(0.1)
if view is None:
    child.kill()
    fail("the output window's text is not on the bus")

text = view.queryText()
whole = text.getText(0, -1)
if whole != "A.java:3: error: x\r\n    y\r\n    ^\r\nB.java:1: error: z\r\n2 errors\r\n":
    fail("text: %r" % whole)
line = text.getTextAtOffset(whole.index("B.java"), pyatspi.TEXT_BOUNDARY_LINE_START)
if line[0] != "B.java:1: error: z\r\n":
    fail("line: %r" % (line,))
action = view.queryAction()
names = [action.getName(i) for i in range(action.nActions)]
if "B.java:1" not in names:
    fail("actions: %r" % names)
action.doAction(names.index("B.java:1"))
chosen = child.stdout.readline().strip()
if chosen != "chosen B.java:1":
    fail("the link's action chose %r" % chosen)
if text.caretOffset != whole.index("B.java"):
    fail("caret at %d" % text.caretOffset)

def show_next_result():
    child.stdin.write("next\n")
    child.stdin.flush()
    return False


GLib.timeout_add(200, show_next_result)
GLib.timeout_add(10000, lambda: pyatspi.Registry.stop() or False)
pyatspi.Registry.start()
child.stdin.close()
child.wait(10)
if not heard or not heard[-1].startswith("Compiler output") or \
        not heard[-1].endswith(": C.java:9: error: w"):
    fail("announced: %r" % heard)

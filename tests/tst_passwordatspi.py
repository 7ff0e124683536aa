#!/usr/bin/env python3
# What a screen reader on the Linux desktop hears of the real program's
# password box: the program runs on its own session's accessibility bus,
# keys are typed into it through the X server, and every text event that
# reaches the bus from the box, and every answer the box gives there, must
# carry masks, never a typed character. The box's neighbour, the file box,
# must still tell what it holds.
# Usage (in a D-Bus session, with a display): tst_passwordatspi.py VANTREL
import os
import subprocess
import sys
import tempfile
import time

import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Screen readers still ask by the older boundary types, which Qt answers.
warnings.simplefilter("ignore", DeprecationWarning)

PASSWORD_NAME = "Enter password:"
FILE_NAME = "file(s) to MIX"
failures = []
events = []  # (type, source name, start, length, text)


def heard(event):
    try:
        name = event.source.get_name() if event.source else ""
    except GLib.Error:
        name = ""
    text = event.any_data if isinstance(event.any_data, str) else ""
    events.append((event.type, name, event.detail1, event.detail2, text))


def pump(until, seconds=15.0):
    """Runs the main loop until until() holds; False when it never does."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        if until():
            return True
        time.sleep(0.02)
    return until()


def find(node, name, depth=0):
    if depth > 12 or node is None:
        return None
    try:
        if node.get_name() == name and "Text" in node.get_interfaces():
            return node
        for i in range(node.get_child_count()):
            found = find(node.get_child_at_index(i), name, depth + 1)
            if found:
                return found
    except GLib.Error:
        return None
    return None


def program_box(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        box = find(app, name)
        if box:
            return box
    return None


def focused(box):
    return box.get_state_set().contains(Atspi.StateType.FOCUSED)


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


def type_text(text):
    Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)


def box_events(name):
    return [e for e in events if e[1] == name and e[0].startswith("object:text-changed")]


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def count(box):
    return Atspi.Text.get_character_count(box)


def check_answers(box, length, step):
    """Every text query a screen reader makes: masks, as many as typed."""
    check(count(box) == length, f"{step}: the box counts {count(box)} characters, not {length}")
    whole = Atspi.Text.get_text(box, 0, -1)
    check(whole == "*" * length, f"{step}: the box's text is {whole!r}")
    for offset in range(length):
        character = chr(Atspi.Text.get_character_at_offset(box, offset))
        check(character == "*", f"{step}: the character at {offset} is {character!r}")
        piece = Atspi.Text.get_text_at_offset(box, offset, Atspi.TextBoundaryType.CHAR)
        check(piece.content == "*", f"{step}: the text at {offset} is {piece.content!r}")
    caret = Atspi.Text.get_caret_offset(box)
    for boundary in (Atspi.TextBoundaryType.CHAR, Atspi.TextBoundaryType.WORD_START,
                     Atspi.TextBoundaryType.SENTENCE_START, Atspi.TextBoundaryType.LINE_START):
        for ask in (Atspi.Text.get_text_at_offset, Atspi.Text.get_text_before_offset,
                    Atspi.Text.get_text_after_offset):
            piece = ask(box, caret, boundary)
            check(set(piece.content) <= {"*"},
                  f"{step}: {ask.__name__}({caret}, {boundary.value_nick}) is {piece.content!r}")


def told(name):
    """The box's text as the events since the start told it."""
    text = ""
    for kind, _, start, length, said in box_events(name):
        if kind.endswith(":insert"):
            text = text[:start] + said + text[start:]
        elif kind.endswith(":delete"):
            text = text[:start] + text[start + length:]
    return text


def main():
    vantrel = sys.argv[1]
    listener = Atspi.EventListener.new(heard)
    for kind in ("object:text-changed", "object:text-caret-moved"):
        listener.register(kind)

    work = tempfile.mkdtemp()
    sample = os.path.join(work, "report.doc")
    with open(sample, "wb") as f:
        f.write(b"plain")
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # Opened on a file, the window has the focus in the password box.
    program = subprocess.Popen([vantrel, sample], env=environment, cwd=work)
    try:
        box = None

        def box_ready():
            nonlocal box
            box = box or program_box(PASSWORD_NAME)
            return box is not None and focused(box)

        if not pump(box_ready, 30):
            print("FAIL: the password box never had the focus on the accessibility bus")
            return 1

        steps = [
            ("typed", lambda: type_text("hunter2"), 7),
            ("moved to the start", lambda: key(0xFF50), 7),  # Home
            ("moved right", lambda: (key(0xFF53), key(0xFF53)), 7),  # Right
            ("inserted in the middle", lambda: type_text("X"), 8),
            ("backspace", lambda: key(0xFF08), 7),
            ("delete", lambda: key(0xFFFF), 6),
        ]
        for step, action, length in steps:
            action()
            if not pump(lambda: count(box) == length
                        and len(told(PASSWORD_NAME)) == length):
                check(False, f"{step}: the box or its events never came to {length} characters "
                      f"(events told {told(PASSWORD_NAME)!r})")
            check_answers(box, length, step)
            check(told(PASSWORD_NAME) == "*" * length,
                  f"{step}: the events told {told(PASSWORD_NAME)!r}")
        for kind, _, start, length, said in box_events(PASSWORD_NAME):
            check(said == "*" * length, f"{kind} at {start} carried {said!r}")
        check(len(box_events(PASSWORD_NAME)) >= 9,
              f"only {len(box_events(PASSWORD_NAME))} text events from the box")

        # The file box beside it tells what it holds, through the same bus.
        files = program_box(FILE_NAME)
        check(files is not None, "no file box on the bus")
        if files is not None:
            path = Atspi.Text.get_text(files, 0, -1)
            check(path == sample, f"the file box tells {path!r}")
        print(f"{len(box_events(PASSWORD_NAME))} text events from the password box, all masks")
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
        listener.deregister("object:text-changed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the running game's window as a screen reader does, through AT-SPI: every card
# place and counter is named and offers only actions that act, a draw and a play by
# keyboard rename the places they change and announce it (name-change events, the focus
# on the draw pile), and the About window holds no frame without a name.
# Run by atspi_names.sh with the game started and "PlumbKiwi" dealt.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(ok, what):
    print(("ok - " if ok else "FAIL: ") + what)
    if not ok:
        failures.append(what)


def find_frame():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "Quillmoor":
                continue
            for child in app:
                if child.getRoleName() == "frame" and child.name == "Quillmoor - PlumbKiwi":
                    return child
        time.sleep(0.1)
    sys.exit("FAIL: no window \"Quillmoor - PlumbKiwi\" on the accessibility bus")


def showing(o):
    return o.getState().contains(pyatspi.STATE_SHOWING)


def places(frame):
    """Every object a reader meets in the game's client area, with its role."""
    found = []

    def walk(o):
        found.append(o)
        for c in o:
            walk(c)
    for c in frame:
        if c.name == "Game":
            walk(c)
    return found


def names(frame):
    return {o.name for o in places(frame) if showing(o)}


def named(frame, start):
    return [o for o in places(frame) if showing(o) and o.name.startswith(start)]


def actions(o):
    try:
        a = o.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


heard = []


def listen(event):
    heard.append((event.type, event.source.name if event.source else "",
                  event.source.description if event.source else ""))


def pump(seconds):
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


frame = find_frame()
pyatspi.Registry.registerEventListener(
    listen, "object:property-change:accessible-name", "object:state-changed:focused")

# --- As dealt.
here = places(frame)
unnamed = [o.getRoleName() for o in here if showing(o) and not o.name.strip()]
check(not unnamed, "every place shown is named (unnamed: %s)" % unnamed)
seen = names(frame)
for name in ["Draw pile, 9 cards", "Draw pile counter, 9", "Plays, 2",
             "Table pile 4, king of clubs, 8 cards", "Table pile 13, nine of clubs, 7 cards",
             "Kings stack 1, empty, needs the king of clubs",
             "Aces stack 1, empty, needs the ace of clubs", "Kings", "Aces"]:
    check(name in seen, "named \"%s\"" % name)
draw = named(frame, "Draw pile, ")[0]
check(draw.getRoleName() == "push button", "the draw pile is a button")
check(actions(draw) == ["Press"], "the draw pile offers Press alone (%s)" % actions(draw))
idle = sorted({o.name for o in here if showing(o) and ("Increase" in actions(o) or "Decrease" in actions(o))})
check(not idle, "no place offers Increase or Decrease (%s)" % idle)

# --- A draw by keyboard: Escape shows the focus on the draw pile, Space draws.
keys("Escape", "space")
pump(1.5)
seen = names(frame)
for name in ["Draw pile, 8 cards", "Play pile 9 of 9, ace of clubs"]:
    check(name in seen, "after the draw, named \"%s\"" % name)
check(len([n for n in seen if n.startswith("Play pile ") and " of 9, " in n]) == 9,
      "the nine cards of the play pile are named by their places")
# The spread pile's own place is hidden now, but still says where its cards went.
check("Table pile 1, spread in the play pile" in {o.name for o in places(frame)},
      "table pile 1 is spread in the play pile")
changed = {n for t, n, _ in heard if t.startswith("object:property-change:accessible-name")}
check("Draw pile, 8 cards" in changed, "the draw pile's new name was announced")
check("Play pile 9 of 9, ace of clubs" in changed, "the card drawn was announced")
focused = [(n, d) for t, n, d in heard if t.startswith("object:state-changed:focused")]
check(any(n.startswith("Draw pile") for n, _ in focused), "the focus on the draw pile was announced")
check(draw.getState().contains(pyatspi.STATE_FOCUSED), "the draw pile has the focus")
check(draw.description == "Drew the ace of clubs", "the draw pile tells the card drawn")

# --- A play by keyboard: up twice and left to pile 4, Space plays its king of clubs.
heard.clear()
keys("Up", "Up", "Left", "space")
pump(1.5)
seen = names(frame)
check("Kings stack 1, king of clubs, needs the queen of clubs" in seen,
      "after the play, Kings stack 1 holds the king of clubs")
check(any(n.startswith("Table pile 4, ") and n.endswith(", 7 cards") for n in seen),
      "table pile 4 shows its next card of 7")
changed = {n for t, n, _ in heard if t.startswith("object:property-change:accessible-name")}
check("Kings stack 1, king of clubs, needs the queen of clubs" in changed,
      "the card played was announced")
pile = named(frame, "Table pile 4, ")[0]
check(pile.getState().contains(pyatspi.STATE_FOCUSED), "table pile 4 has the focus")
check(pile.description == "Played the king of clubs onto Kings stack 1",
      "table pile 4 tells the card played (%r)" % pile.description)

# --- The About window (the welcome window of the start-up): its bevel is a decoration.
keys("alt+h", "a")
about = None
for _ in range(50):
    about = next((w for app in pyatspi.Registry.getDesktop(0) if app and app.name == "Quillmoor"
                  for w in app if w.name == "About" and showing(w)), None)
    if about:
        break
    time.sleep(0.1)
check(about is not None, "Help, About opens the About window")
if about:
    inside = []

    def walk(o):
        for c in o:
            inside.append(c)
            walk(c)
    walk(about)
    frames = [o.getRoleName() for o in inside if showing(o) and o.getRoleName() == "frame"
              and not o.name.strip()]
    check(not frames, "no unnamed frame in the About window (%s)" % frames)
    keys("Return")

sys.exit(1 if failures else 0)

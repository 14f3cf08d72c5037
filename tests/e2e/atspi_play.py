#!/usr/bin/env python3
"""The real game through assistive technology and the keyboard alone.

Run inside an X server and a D-Bus session (ctest: xvfb-run ... dbus-run-session -- python3 this
GAME SHOTS). Two runs:
  1. AT-SPI: find the tiles by their accessible names, press "New Game" through AT-SPI, wait for
     the scramble, press a tile beside the gap through AT-SPI: the board changes and Hit is 1.
     Then H: the hint's words ("Press tile N: M moves to go") appear as an alert that says it
     is showing, which is what a screen reader reads out, and N lies beside the gap.
  2. Keyboard only: Tab to "New Game", Space, wait for the scramble, an arrow key: the board changes.
  3. In Thai (LANG=th_TH.UTF-8, no system locale needed): the window, its buttons and the picture
     dialog carry their Thai names; screenshots of both.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

GAME, SHOTS = sys.argv[1], sys.argv[2]
TILE = re.compile(r"^Tile (\d+), row (\d), column (\d)$")
HINT = re.compile(r"^Press tile (\d+): (about )?\d+ moves? to go$")
EVENTS = []  # (type, source name, detail1) of the events listened to
TITLE = "Tobble's Puzzle Time"


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def pump_events():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def heard(event):
    try:
        EVENTS.append((event.type, event.source.name if event.source else "", event.detail1))
    except Exception:  # an object gone by the time its event arrives
        pass


def wait_for(what, test, seconds=20.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump_events()
        value = test()
        if value:
            return value
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def game_window(title=TITLE):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None:
            continue
        for j in range(app.childCount):
            window = app.getChildAtIndex(j)
            if window is not None and window.name == title:
                return window
    return None


def nodes(window):
    return list(walk(window))


def board(window):
    """Tile number -> (row, column), read from the tiles' accessible names."""
    cells = {}
    for node in nodes(window):
        match = TILE.match(node.name or "")
        if match and node.getRoleName() == "push button":
            cells[int(match.group(1))] = (int(match.group(2)), int(match.group(3)))
    return cells


def named(window, name, role="push button"):
    for node in nodes(window):
        if node.name == name and node.getRoleName() == role:
            return node
    return None


def label_starting(window, prefix):
    for node in nodes(window):
        if node.getRoleName() == "label" and (node.name or "").startswith(prefix):
            return node.name
    return ""


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    fail("no Press action on " + node.name)


def gap_of(cells):
    taken = set(cells.values())
    free = [(r, c) for r in range(1, 5) for c in range(1, 5) if (r, c) not in taken]
    return free[0] if len(free) == 1 else None


def shot(name):
    path = os.path.join(SHOTS, name + ".png")
    subprocess.run("xwd -root -display %s | /usr/bin/convert xwd:- -crop 600x400+0+0 %s"
                   % (os.environ["DISPLAY"], path), shell=True, check=False)


def scrambled(window):
    """The scramble is over once the clock runs (the time line shows a number)."""
    text = label_starting(window, "Time")
    return re.search(r":\s*\d", text) is not None


def start_game(home, lang="C.UTF-8", title=TITLE):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_CACHE_HOME=os.path.join(home, "cache"),
               LANG=lang, LANGUAGE="")
    env.pop("LC_ALL", None)
    env.pop("LC_MESSAGES", None)
    game = subprocess.Popen([GAME], env=env)
    # Generous: on a loaded machine the registry answers slowly (once it took over 30 s), and the
    # wait ends as soon as the window is there.
    def window_while_running():
        if game.poll() is not None:
            fail("the game ended with status %d before its window appeared" % game.returncode)
        return game_window(title)
    window = wait_for("the game's window on the AT-SPI bus", window_while_running, 90)
    if title == TITLE:
        wait_for("fifteen named tiles", lambda: len(board(window)) == 15)
    return game, window


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout.strip()


def run_atspi(home):
    # Listening from the start: the game learns from the registry which events anyone hears.
    pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing")
    game, window = start_game(home)
    try:
        cells = board(window)
        if any(cells[n] != ((n - 1) // 4 + 1, (n - 1) % 4 + 1) for n in cells):
            fail("the board does not start solved: %s" % cells)
        new_game = named(window, "New Game")
        if new_game is None:
            fail('no push button "New Game"')
        press(new_game)
        wait_for("the scramble to end", lambda: scrambled(window))
        before = board(window)
        if before == cells:
            fail("the scramble changed nothing")
        gap = gap_of(before)
        beside = [n for n, (r, c) in before.items() if abs(r - gap[0]) + abs(c - gap[1]) == 1]
        tile = beside[0]
        node = named(window, "Tile %d, row %d, column %d" % (tile, *before[tile]))
        shot("atspi-1-scrambled")
        press(node)
        after = wait_for("the tile to move", lambda: (lambda b: b if b != before else None)(board(window)))
        if after[tile] != gap:
            fail("tile %d went to %s, not into the gap %s" % (tile, after[tile], gap))
        hits = wait_for("Hit 1", lambda: re.search(r":\s*1$", label_starting(window, "Hit")))
        shot("atspi-2-pressed")
        print("atspi: tile %d moved %s -> %s; %s" % (tile, before[tile], gap, label_starting(window, "Hit")), flush=True)

        # H: the hint is told in words, on an alert that announces itself as it appears.
        wid = wait_for("the X window", lambda: xdotool("search", "--onlyvisible", "--name", "^%s$" % TITLE)).split()[0]
        xdotool("mousemove", "--window", wid, "450", "150")
        xdotool("windowfocus", wid)
        xdotool("key", "h")
        def alert():
            for n in nodes(window):
                if n.getRoleName() == "alert" and HINT.match(n.name or "") \
                        and n.getState().contains(pyatspi.STATE_SHOWING):
                    return n.name
            return None
        words = wait_for("the hint's words on an alert", alert, 60)
        wait_for("the alert's showing event", lambda: any(
            t.startswith("object:state-changed:showing") and HINT.match(n or "") and d == 1 for t, n, d in EVENTS), 10)
        hinted = int(HINT.match(words).group(1))
        now = board(window)
        gap = gap_of(now)
        if abs(now[hinted][0] - gap[0]) + abs(now[hinted][1] - gap[1]) != 1:
            fail("the hint names tile %d at %s, not beside the gap %s" % (hinted, now[hinted], gap))
        shot("atspi-3-hint")
        print("atspi: the hint said \"%s\" and announced itself" % words, flush=True)
        pyatspi.Registry.deregisterEventListener(heard, "object:state-changed:showing")
        if named(window, "Complete", "label") or any((n.name or "") == "Complete" for n in nodes(window)):
            fail('the hidden box is still read out as "Complete"')
    finally:
        game.terminate()
        game.wait(10)


def run_keyboard(home):
    game, window = start_game(home)
    try:
        wid = wait_for("the X window", lambda: xdotool("search", "--onlyvisible", "--name", "^%s$" % TITLE))
        wid = wid.split()[0]
        # There is no window manager: the window takes the keyboard itself.
        xdotool("mousemove", "--window", wid, "450", "150")
        xdotool("windowfocus", wid)
        new_game = named(window, "New Game")
        for tabs in range(1, 41):
            xdotool("key", "Tab")
            time.sleep(0.15)  # the focus event crosses two processes
            if new_game.getState().contains(pyatspi.STATE_FOCUSED):
                break
        else:
            fail('Tab never reached "New Game"')
        print("keyboard: %d Tab presses to New Game" % tabs, flush=True)
        shot("keys-1-new-game-focused")
        start = board(window)
        xdotool("key", "space")
        wait_for("the scramble to end", lambda: scrambled(window))
        before = board(window)
        if before == start:
            fail("Space on New Game did not scramble")
        gap = gap_of(before)
        key = "Down" if gap[0] > 1 else "Up"  # Down slides the tile above the gap into it
        xdotool("key", key)
        after = wait_for("the board to change", lambda: (lambda b: b if b != before else None)(board(window)))
        moved = [n for n in after if after[n] != before[n]]
        if len(moved) != 1 or after[moved[0]] != gap:
            fail("the arrow key did not slide one tile into the gap: %s" % moved)
        wait_for("Hit 1", lambda: re.search(r":\s*1$", label_starting(window, "Hit")))
        shot("keys-2-arrow")
        print("keyboard: %s slid tile %d into %s" % (key, moved[0], gap), flush=True)
    finally:
        game.terminate()
        game.wait(10)


def run_thai(home):
    thai_title = "เกมต่อภาพของ Tobble"
    game, window = start_game(home, "th_TH.UTF-8", thai_title)
    try:
        for name in ("เกมใหม่", "เปลี่ยนภาพ", "ออก"):
            if named(window, name) is None:
                fail("no Thai button " + name)
        wait_for("the tiles to say their place in Thai", lambda: named(window, "ชิ้นที่ 1 แถว 1 คอลัมน์ 1"))
        shot("thai-1-main")
        wid = xdotool("search", "--onlyvisible", "--name", " Tobble$").split()[0]  # the Thai title ends so
        xdotool("mousemove", "--window", wid, "450", "150")
        xdotool("windowfocus", wid)
        xdotool("key", "ctrl+o")
        dialog = wait_for("the picture dialog in Thai", lambda: game_window("เปลี่ยนภาพ"))
        if named(dialog, "ใช้รูป", "radio button") is None:
            fail('no option "ใช้รูป" in the dialog')
        time.sleep(0.5)
        subprocess.run("xwd -root -display %s | /usr/bin/convert xwd:- -crop 1000x800+0+0 %s"
                       % (os.environ["DISPLAY"], os.path.join(SHOTS, "thai-2-dialog.png")), shell=True, check=False)
        xdotool("key", "Escape")
        print("thai: main window and dialog named in Thai", flush=True)
    finally:
        game.terminate()
        game.wait(10)


if __name__ == "__main__":
    os.makedirs(SHOTS, exist_ok=True)
    with tempfile.TemporaryDirectory() as home:
        run_atspi(home)
    with tempfile.TemporaryDirectory() as home:
        run_keyboard(home)
    with tempfile.TemporaryDirectory() as home:
        run_thai(home)
    print("PASS", flush=True)

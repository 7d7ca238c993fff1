#!/usr/bin/python3
# SPDX-FileCopyrightText: Корнемер developers
# SPDX-License-Identifier: MIT
"""The real program driven by random user actions, checked against a model
of the window after every one.

Actions: typing (digits, signs, separators, exponents, blanks, Latin and
Cyrillic letters, U+2212), Backspace, Delete, the arrows, Home, End,
Ctrl+A, cut, copy and paste (the clipboard holding short, long and
multi-line texts), Ctrl+Z, Tab and Shift+Tab, clicks into the fields, on
the button and on labels, Space, Return and the keypad's Enter on the
button, Return and Enter in a field, and keys typed ahead of a busy
window: behind a slow paste, Tabs and Shift+Tabs with numbers typed into
the fields they reach, then a press of the button, all queued at 10 ms a
key.

The model knows only the window's rules:
  - the focus: Text1 at the start; Tab and Shift+Tab go round Text1, Text2,
    Text3, Command1; a click focuses the field or button it hits, a label
    takes no focus; no other key moves it;
  - each echo label holds its field's whole text, as read back from the
    field (the test never predicts what a field makes of a keystroke or a
    pasted line break); the labels are read through the equation line,
    which assistive technology reads in their place;
  - keys on the button change no field;
  - keys typed ahead: Tab and Shift+Tab select a field's text, so a
    number typed after them is all the field holds, whatever was queued;
  - korni1..korni3 change only on a press of the button, and then hold
    what calculateRoots makes of the three texts (asked of the engine
    itself, roots_oracle), or the report names the fault's kind, the
    labels stay as they were, and dismissing it ends the program with
    status 1; the test then starts a new one and goes on.

The window is read over AT-SPI. After each action the test pings the
window (_NET_WM_PING), which the program answers once it has read the
input before, then polls the window until it keeps the rules, for at most
PATIENCE_S. The actions are weighted towards those that show something: a
number typed where a field holds none, the button when a press would show
new roots; presses that would only fault, ending the program, are rarer.

  usage: random_window_test.py KORNEMER ROOTS_ORACLE
  KORNEMER_RANDOM_SEED     the seed (else a fresh one, printed)
  KORNEMER_RANDOM_ACTIONS  how many actions (300)
  KORNEMER_RANDOM_VERBOSE  1: print each action and the fields after it
  KORNEMER_RANDOM_TYPE_AHEAD  the weight of typing ahead of a busy window (2)
Needs DISPLAY and a session bus with the accessibility bus
(random_window_test.sh provides them).
"""

import collections
import os
import random
import select
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
from Xlib import X, display, protocol  # noqa: E402

WINDOW_TITLE = 'Программа "Корнемер"'
CONTROLS = ("Text1", "Text2", "Text3", "Command1")
BUTTON = 3
# What the equation line reads between and after the echo labels.
EQUATION = (None, "X", "в квадрате", "+", None, "X", "+", None, "=", "0")
FAULT_STATUS = 1
VERBOSE = os.environ.get("KORNEMER_RANDOM_VERBOSE") == "1"  # each action and the fields after it
TYPE_AHEAD_WEIGHT = float(os.environ.get("KORNEMER_RANDOM_TYPE_AHEAD") or 2)
PATIENCE_S = 30  # for anything the program must do; a loaded machine is slow
KEY_REPEAT_GAP_S = 0.15  # kKeyRepeatGapMs: a button takes a second tap sooner for a repeat
KEY_HOLD_S = 0.4  # a key held a little long, under X's delay before it repeats

DIGITS = "0123456789"
LATIN = "abcdxyzABCXYZ"
CYRILLIC = "абвгджзийхЖЁЯХ"
ALPHABET = DIGITS * 3 + "+-−,.eE  " + LATIN + CYRILLIC
NUMBERS = ("1", "2", "-1", "-3", "0,5", "12,5", "−2,5", "+4", ".5", "5.", "1e3", "1E-3", "-7", " 2 ", "10")
# Typed ahead of a busy window: a paste this long keeps it busy for about
# as long as the keys behind it take to send.
SLOW_PASTE = "1" + "\u00a0" * 1_000_000
TYPE_AHEAD_DELAY_MS = 10
# Numbers at the edges: zero, overflow, underflow.
EDGES = ("0", "-0", "0,0", "1e39", "3,4e38", "3.40282357e38", "-1e20", "1e-45", "7e-46", "1e-30")


class Failure(Exception):
    pass


def wait_for(what, probe, seconds=PATIENCE_S):
    """Polls probe() until it returns something true; its last value."""
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {seconds} s waiting for {what}")
        time.sleep(0.02)


def xdotool(*args):
    subprocess.run(("xdotool",) + args, check=True)


class Screen:
    """The X side: input through xdotool, the clipboard through xclip, and
    the ping that tells when the program has handled everything sent."""

    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.StructureNotifyMask)  # where the answer goes
        self.protocols = self.display.intern_atom("WM_PROTOCOLS")
        self.ping_atom = self.display.intern_atom("_NET_WM_PING")
        self.clipboard = self.display.intern_atom("CLIPBOARD")
        self.token = 0
        self.bind_keys(sorted({c for c in ALPHABET if ord(c) > 0x7f}))

    def bind_keys(self, characters):
        """Puts each character on a key of its own, as a keyboard layout
        does, before the program starts: xdotool would otherwise rebind a
        spare key for each such character it types and put it back at
        once, and a program that reads the keyboard's map again in between
        can lose the character, so that a seed would not replay."""
        first = self.display.display.info.min_keycode
        rows = self.display.get_keyboard_mapping(first, self.display.display.info.max_keycode - first + 1)
        spare = [first + i for i, row in enumerate(rows) if not any(row)]
        if len(spare) < len(characters):
            raise Failure(f"the X keyboard has {len(spare)} spare keys, {len(characters)} are needed")
        for keycode, character in zip(spare, characters):
            keysym = 0x1000000 + ord(character)  # X's keysym for any Unicode character
            self.display.change_keyboard_mapping(keycode, [(keysym, keysym)])
        self.display.sync()

    def settled(self, window_id):
        """Returns once the program has taken in all input sent before: X
        delivers the ping after it, and the program reads its events in
        order (it may deliver the last of them to its widgets just after
        answering: Run.check polls for that)."""
        self.token += 1
        window = self.display.create_resource_object("window", window_id)
        ping = protocol.event.ClientMessage(window=window, client_type=self.protocols,
                                            data=(32, [self.ping_atom, self.token, window_id, 0, 0]))
        window.send_event(ping, event_mask=0)
        self.display.flush()
        deadline = time.monotonic() + PATIENCE_S
        while True:
            while self.display.pending_events():
                event = self.display.next_event()
                if (event.type == X.ClientMessage and event.client_type == self.protocols
                        and event.data[1][0] == self.ping_atom and event.data[1][1] == self.token):
                    return
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure(f"the program did not answer a ping within {PATIENCE_S} s (hung?)")
            select.select([self.display.fileno()], [], [], left)

    def set_clipboard(self, text):
        before = self.display.get_selection_owner(self.clipboard)
        with subprocess.Popen(("xclip", "-selection", "clipboard", "-i"), stdin=subprocess.PIPE,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as xclip:
            xclip.communicate(text.encode())
        wait_for("xclip to hold the clipboard",
                 lambda: self.display.get_selection_owner(self.clipboard) not in (X.NONE, before))


class Window:
    """One run of the program and its controls as AT-SPI shows them."""

    def __init__(self, program):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen((program,), env=env)
        self.window_id = int(wait_for("the window", lambda: self.find_window(WINDOW_TITLE)))
        xdotool("windowfocus", "--sync", str(self.window_id))
        self.app = wait_for("the program on the accessibility bus", self.find_application)
        Atspi.Accessible.set_cache_mask(self.app, Atspi.Cache.NONE)
        self.frame = wait_for("the window's accessible", lambda: self.child_with_role(self.app, Atspi.Role.FRAME))
        children = [self.frame.get_child_at_index(i) for i in range(self.frame.get_child_count())]
        named = {child.get_name(): index for index, child in enumerate(children)}
        fields = [c for c in children if c.get_role() == Atspi.Role.TEXT]
        buttons = [c for c in children if c.get_role() == Atspi.Role.PUSH_BUTTON]
        if len(fields) != 3 or len(buttons) != 1 or "Х1 =" not in named or "Х2 =" not in named:
            raise Failure("the window does not show three fields, a button and the root labels: "
                          + repr([(c.get_role_name(), c.get_name()) for c in children]))
        self.controls = fields + buttons
        self.equation = children[children.index(fields[-1]) + 1]
        self.results = [children[named["Х1 ="] + 1], children[named["Х2 ="] + 1], children[-1]]
        self.labels = [children[named["Х1 ="]], self.results[0], self.results[2], self.equation]
        self.boxes = [self.extents(c) for c in self.controls]
        self.label_boxes = [self.extents(c) for c in self.labels]

    @staticmethod
    def find_window(title):
        found = subprocess.run(("xdotool", "search", "--onlyvisible", "--name", f"^{title}$"),
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def find_application(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            except gi.repository.GLib.Error:
                continue
        return None

    @staticmethod
    def child_with_role(parent, role):
        for i in range(parent.get_child_count()):
            child = parent.get_child_at_index(i)
            if child is not None and child.get_role() == role:
                return child
        return None

    @staticmethod
    def extents(accessible):
        box = Atspi.Component.get_extents(accessible, Atspi.CoordType.SCREEN)
        return box.x, box.y, box.width, box.height

    @staticmethod
    def text(accessible):
        return Atspi.Text.get_text(accessible, 0, -1)

    @staticmethod
    def states(accessible):
        accessible.clear_cache()
        return accessible.get_state_set()

    def snapshot(self):
        self.alive()
        focused = [i for i, c in enumerate(self.controls) if self.states(c).contains(Atspi.StateType.FOCUSED)]
        return {
            "focus": focused,
            "fields": [self.text(c) for c in self.controls[:3]],
            "equation": self.text(self.equation),
            "results": [self.text(c) for c in self.results],
            "pressed": self.states(self.controls[BUTTON]).contains(Atspi.StateType.PRESSED),
        }

    def report(self):
        """The texts of the fault report, once it shows; else None."""
        texts = []
        for i in range(self.app.get_child_count()):
            child = self.app.get_child_at_index(i)
            if child is not None and child.get_role() in (Atspi.Role.DIALOG, Atspi.Role.ALERT):
                self.collect_texts(child, texts)
        return texts or None

    def collect_texts(self, accessible, texts):
        texts.append(accessible.get_name() or "")
        if "Text" in accessible.get_interfaces():
            texts.append(self.text(accessible))
        for i in range(accessible.get_child_count()):
            self.collect_texts(accessible.get_child_at_index(i), texts)

    def alive(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended by itself with status {self.process.returncode}")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def equation_of(fields):
    """The equation line's text for these echo label texts."""
    echoes = iter(fields)
    parts = [next(echoes) if part is None else part for part in EQUATION]
    return " ".join(part for part in parts if part)


def oracle_roots(oracle, fields):
    """("roots", [k1, k2, k3]) or ("fault", KIND), from the engine itself."""
    answer = subprocess.run((oracle,), input="".join(f + "\0" for f in fields).encode(),
                            capture_output=True, check=True).stdout.decode()
    if answer.startswith("fault "):
        return "fault", answer.split()[1]
    lines = answer.split("\n")
    if lines[0] != "roots" or len(lines) < 4:
        raise Failure(f"roots_oracle answered {answer!r}")
    return "roots", lines[1:4]


class Run:
    def __init__(self, program, oracle, seed, budget):
        self.program, self.oracle, self.budget = program, oracle, budget
        self.rng = random.Random(seed)
        self.screen = Screen()
        self.history = collections.deque(maxlen=20)
        self.step = 0
        self.counts = collections.Counter()
        self.window = None
        self.verdicts = {}

    # -- the program's life --------------------------------------------------

    def start(self):
        self.window = Window(self.program)
        self.screen.settled(self.window.window_id)
        self.focus = 0
        self.results = ["", "", ""]
        self.counts["programs"] += 1
        return self.check("the start", fields_before=["", "", ""])

    def verdict(self, fields):
        key = tuple(fields)
        if key not in self.verdicts:
            self.verdicts[key] = oracle_roots(self.oracle, fields)
        return self.verdicts[key]

    # -- the checks ------------------------------------------------------------

    def fault_in(self, state, what, fields_before, focus):
        """What in this state breaks the rules, or None."""
        if focus and state["focus"] != [self.focus]:
            shown = self.window.report()
            if shown:
                return f"after {what}, a fault report shows, where no press was: {short(shown)}"
            return (f"after {what}, the focus is on {[CONTROLS[i] for i in state['focus']]}, "
                    f"expected {CONTROLS[self.focus]}")
        if state["equation"] != equation_of(state["fields"]):
            return (f"after {what}, the echo labels do not hold the fields' texts: the fields hold "
                    f"{short(state['fields'])}, the equation line reads {short(state['equation'])}")
        if state["results"] != self.results:
            return f"after {what}, the result labels hold {short(state['results'])}, expected {short(self.results)}"
        if fields_before is not None and state["fields"] != fields_before:
            return f"after {what}, the fields changed from {short(fields_before)} to {short(state['fields'])}"
        return None

    def check(self, what, fields_before=None, focus=True):
        """The window's state once it keeps the rules; fails if it does not
        within PATIENCE_S. The ping leaves the program's queue of input
        handled, but it answers the ping before it delivers what it read
        with it, so a read just after can still see the state before."""
        found = []

        def kept():
            state = self.window.snapshot()
            found[:] = [self.fault_in(state, what, fields_before, focus)]
            return None if found[0] else state
        try:
            return wait_for(what, kept)
        except Failure:
            raise Failure(found[0]) from None

    # -- the actions -------------------------------------------------------------

    def number(self):
        return self.rng.choice(EDGES if self.rng.random() < 0.2 else NUMBERS)

    def typed_text(self):
        if self.rng.random() < 0.75:
            return self.number()
        return "".join(self.rng.choice(ALPHABET) for _ in range(self.rng.randint(1, 4)))

    def clipboard_text(self):
        kind = self.rng.choice(("number", "lines", "long", "long lines"))
        if kind == "number":
            return self.number()
        if kind == "lines":
            return self.rng.choice(("1\n2", "\n-3", "2\n", "1,5\r\n2\r\n", "a\tb\nc", "\n\n", "−1\n\ne5"))
        length = self.rng.choice((300, 2000, 20000, 100000))
        chunk = "".join(self.rng.choice(ALPHABET) for _ in range(50))
        if kind == "long lines":
            chunk += "\n"
        return (chunk * (length // len(chunk) + 1))[:length]

    def point_in(self, box):
        x, y, width, height = box
        return x + self.rng.randint(2, width - 3), y + self.rng.randint(2, height - 3)

    def choose(self, state):
        """One action: (description, perform, kind); kind says what the
        model expects of it: 'press' calculates, 'keys' leaves the focus,
        'focus N' moves it to control N."""
        on_button = self.focus == BUTTON
        verdict = self.verdict(state["fields"])
        able = verdict[0] == "roots"
        # A press that shows what the labels already hold proves little.
        news = able and verdict[1] != self.results
        # Faults of the arithmetic and of range are rarer than a text that is no number.
        rare_fault = not able and verdict[1] != "NotANumber"
        self.counts["steps solvable"] += able
        # A user puts a number over a field that holds none, more often than not.
        number = on_button or self.verdict([state["fields"][self.focus], "1", "-1"]) != ("fault", "NotANumber")
        # Weighted towards what shows something: the button when a press
        # would show new roots, a number where a field holds none; presses
        # that would only fault, ending the program, are rare.
        def pressing(new, solvable, rare, otherwise):
            return new if news else solvable if able else rare if rare_fault else otherwise
        choices = [
            (16 if news and not on_button else 8, "tab"), (5, "shift tab"),
            (4, "click field"), (1, "click label"), (pressing(8, 1, 2, 0.5), "click button"),
            (2, "copy"), (2, "undo"), (4, "paste"),
        ]
        if on_button:
            choices += [(pressing(20, 2, 4, 1), "press key"), (2, "type"), (2, "field key")]
        else:
            choices += [(5 if news else 15, "type"), (12, "field key"), (3, "select all"),
                        (8 if number else 40, "retype"), (3, "cut"), (2, "enter in field"),
                        (TYPE_AHEAD_WEIGHT, "type ahead")]
        total = sum(weight for weight, _ in choices)
        pick = self.rng.uniform(0, total)
        for weight, name in choices:
            pick -= weight
            if pick <= 0:
                break
        self.counts[name] += 1
        return getattr(self, "action_" + name.replace(" ", "_"))(on_button)

    def action_tab(self, _):
        return "Tab", lambda: xdotool("key", "Tab"), ("focus", (self.focus + 1) % 4)

    def action_shift_tab(self, _):
        return "Shift+Tab", lambda: xdotool("key", "shift+Tab"), ("focus", (self.focus + 3) % 4)

    def action_click_field(self, _):
        target = self.rng.randrange(3)
        x, y = self.point_in(self.window.boxes[target])
        return f"click into {CONTROLS[target]} at {x},{y}", \
            lambda: xdotool("mousemove", str(x), str(y), "click", "1"), ("focus", target)

    def action_click_button(self, _):
        x, y = self.point_in(self.window.boxes[BUTTON])
        return f"click on Command1 at {x},{y}", lambda: xdotool("mousemove", str(x), str(y), "click", "1"), \
            ("press", "click")

    def action_click_label(self, _):
        x, y = self.point_in(self.rng.choice(self.window.label_boxes))
        return f"click on a label at {x},{y}", lambda: xdotool("mousemove", str(x), str(y), "click", "1"), \
            ("keys", None)

    def keys(self, description, *keys):
        return description, lambda: xdotool("key", *keys), ("keys", None)

    def action_copy(self, _):
        return self.keys("Ctrl+C", "ctrl+c")

    def action_cut(self, _):
        return self.keys("Ctrl+X", "ctrl+x")

    def action_undo(self, _):
        return self.keys("Ctrl+Z", "ctrl+z")

    def action_paste(self, _):
        if self.rng.random() < 0.6:
            text = self.clipboard_text()
            preview = short(text)

            def perform():
                self.screen.set_clipboard(text)
                xdotool("key", "ctrl+v")
            return f"Ctrl+V of {len(text)} characters {preview}", perform, ("keys", None)
        return self.keys("Ctrl+V (the clipboard as it is)", "ctrl+v")

    def action_type(self, on_button):
        text = self.typed_text()
        if on_button:
            text = text.replace(" ", "") or "x"  # a blank presses the button
        return f"type {text!r}", lambda: xdotool("type", "--delay", "5", "--", text), ("keys", None)

    def action_field_key(self, on_button):
        if on_button:  # the arrows may move the focus from a button; no rule says
            key = self.rng.choice(("BackSpace", "Delete", "ctrl+a", "Home", "End"))
        else:
            key = self.rng.choice(("BackSpace", "BackSpace", "Delete", "Left", "Right", "Up", "Down",
                                   "shift+Left", "shift+Right", "shift+Home", "shift+End", "Home", "End",
                                   "ctrl+a"))
        return self.keys(key, key)

    def action_retype(self, _):
        """A coefficient typed afresh over the whole text, as a user
        enters one."""
        text = self.number()

        def perform():
            xdotool("key", "ctrl+a")
            xdotool("type", "--delay", "5", "--", text)
        return f"Ctrl+A, type {text!r}", perform, ("keys", None)

    def action_select_all(self, _):
        return self.keys("ctrl+a", "ctrl+a")

    def action_enter_in_field(self, _):
        key = self.rng.choice(("Return", "KP_Enter"))
        return self.keys(f"{key} in {CONTROLS[self.focus]}", key)

    def action_press_key(self, _):
        key = self.rng.choice(("space", "Return", "KP_Enter"))
        if self.rng.random() < 0.25:
            # Held on past the moment the roots or the report show.
            hold = ("keydown", key, "sleep", str(KEY_HOLD_S), "keyup", key)
            return f"{key} held on Command1", lambda: xdotool(*hold), ("press", key)
        return f"{key} on Command1", lambda: xdotool("key", key), ("press", key)

    def action_type_ahead(self, _):
        """Behind a slow paste into the focused field: Ctrl+A and a number
        over what it pasted, then Tabs and Shift+Tabs, with a number typed
        into some fields they reach, on to the button, and a press, each key
        10 ms after the last, sent while the window takes the paste in.
        What the fields must hold is known before: a Tab selects a field's
        text, so a number typed after it replaces it."""
        fields = list(self.window.snapshot()["fields"])
        place = self.focus
        typed = self.number_keyed()
        fields[place] = typed
        keys = ["ctrl+a"] + keyed(typed)
        for move in range(self.rng.randint(1, 6)):
            back = self.rng.random() < 0.3
            place = (place + (3 if back else 1)) % 4
            keys.append("shift+Tab" if back else "Tab")
            if place != BUTTON and self.rng.random() < 0.7:
                typed = self.number_keyed()
                fields[place] = typed
                keys += keyed(typed)
        while place != BUTTON:
            place = (place + 1) % 4
            keys.append("Tab")
        keys.append(self.rng.choice(("space", "Return")))

        def perform():
            self.screen.set_clipboard(SLOW_PASTE)
            xdotool("key", "--delay", str(TYPE_AHEAD_DELAY_MS), "ctrl+v", *keys)
        return (f"behind a paste of {len(SLOW_PASTE)} characters: {' '.join(keys)}", perform,
                ("typed ahead", fields))

    def number_keyed(self):
        """A number whose characters all have a key of their own."""
        return self.rng.choice([n for n in NUMBERS + EDGES if all(c in KEY_NAMES for c in n)])

    # -- one step ----------------------------------------------------------------

    def act(self, state):
        description, perform, (kind, detail) = self.choose(state)
        self.step += 1
        self.history.append(f"{self.step:5}  {description}")
        if kind == "typed ahead" or (kind == "press" and detail != "click"):
            # The button takes a key pressed again within its repeat gap for
            # the key still held, and shows it down until the keystroke
            # ends: wait until it is up. (Where the last press is not seen
            # yet, the focus has stayed on the button since, no field has
            # changed, and a press taken for a repeat would show the same.)
            wait_for("the button to come up after the last keystroke",
                     lambda: not self.window.snapshot()["pressed"])
        perform()
        self.screen.settled(self.window.window_id)
        # Keys and clicks on labels while the button has the focus change no field.
        unchanged = state["fields"] if kind == "keys" and self.focus == BUTTON else None
        if kind == "focus":
            self.focus = detail
        if kind == "press":
            self.focus = BUTTON
            state = self.pressed(description)
        elif kind == "typed ahead":
            self.focus = BUTTON
            state = self.pressed(description, expected_fields=detail)
        else:
            state = self.check(description, fields_before=unchanged)
        if VERBOSE:
            texts = "  ".join(short(text, 30) for text in state["fields"] + state["results"])
            print(f"{self.step:5}  {description:40.40}  {texts}", flush=True)
        return state

    def pressed(self, description, expected_fields=None):
        # Once the button has the focus, every keystroke before the press
        # has reached the fields, and none after it can.
        def focused():
            state = self.window.snapshot()
            return state if state["focus"] == [BUTTON] or self.window.report() else None
        fields = wait_for(f"the focus on Command1 after {description}", focused)["fields"]
        if expected_fields is not None and fields != expected_fields:
            raise Failure(f"after {description}, the fields hold {short(fields)}, "
                          f"typed were {short(expected_fields)}")
        outcome, detail = self.verdict(fields)
        self.counts["calculations"] += 1
        if outcome == "roots":
            self.results = detail
            state = self.check(description, fields_before=fields)
            if self.window.report():
                raise Failure(f"after {description}, a report shows for {short(fields)}, "
                              f"which calculateRoots solves as {short(detail)}")
            self.counts["results"] += 1
            return state
        # A fault: the report names its kind, over a window left as it was.
        texts = wait_for("the fault report", self.window.report)
        if not any(f"Ошибка {detail}." in text for text in texts):
            raise Failure(f"after {description} with {short(fields)}, the report should name {detail}: "
                          f"{short(texts)}")
        # The window is inactive behind the report: no control has the focus.
        self.check(description + " (the report showing)", fields_before=fields, focus=False)
        report_id = wait_for("the report's window", lambda: Window.find_window("Корнемер: ошибка"))
        # The key that opened the report may have come up on it, which its
        # button counts as held for its repeat gap. A user's next tap comes
        # later than that, after the program has read the release.
        self.screen.settled(int(report_id))
        time.sleep(2 * KEY_REPEAT_GAP_S)
        self.screen.settled(int(report_id))
        dismiss = self.rng.choice(("Return", "space", "Escape"))
        self.history.append(f"       {dismiss} on the report")
        xdotool("windowfocus", "--sync", report_id, "key", dismiss)
        try:
            status = self.window.process.wait(PATIENCE_S)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {PATIENCE_S} s of the report's dismissal") from None
        if status != FAULT_STATUS:
            raise Failure(f"the program ended with status {status} after the report, expected {FAULT_STATUS}")
        self.counts["faults " + detail] += 1
        self.history.append("       (a new program)")
        return self.start()

    def run(self):
        state = self.start()
        while self.step < self.budget:
            state = self.act(state)
        self.window.stop()


# xdotool's names for the keys of the characters typed ahead.
KEY_NAMES = dict({d: d for d in DIGITS}, **{"-": "minus", "+": "plus", ",": "comma", ".": "period",
                                           "e": "e", "E": "E", " ": "space"})


def keyed(text):
    return [KEY_NAMES[c] for c in text]


def short(value, limit=120):
    text = repr(value)
    return text if len(text) <= limit else text[:limit] + f"... ({len(text)} characters)"


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    seed = int(os.environ.get("KORNEMER_RANDOM_SEED") or int.from_bytes(os.urandom(4), "little"))
    budget = int(os.environ.get("KORNEMER_RANDOM_ACTIONS") or 300)
    print(f"seed {seed}, {budget} actions (replay: KORNEMER_RANDOM_SEED={seed} KORNEMER_RANDOM_ACTIONS={budget})",
          flush=True)
    Atspi.init()
    run = Run(sys.argv[1], sys.argv[2], seed, budget)
    began = time.monotonic()
    try:
        run.run()
    except Failure as failure:
        print(f"FAILED at action {run.step} of seed {seed}: {failure}", file=sys.stderr)
        print("the last actions:", file=sys.stderr)
        for line in run.history:
            print("    " + line, file=sys.stderr)
        print(f"replay: KORNEMER_RANDOM_SEED={seed} KORNEMER_RANDOM_ACTIONS={run.step}", file=sys.stderr)
        if run.window:
            run.window.stop()
        return 1
    counts = ", ".join(f"{name} {count}" for name, count in sorted(run.counts.items()))
    print(f"{run.step} actions in {time.monotonic() - began:.1f} s: {counts}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

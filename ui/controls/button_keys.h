// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The keys that press a push button while it has the focus.
#pragma once

class QPushButton;

namespace ui {

// How long after a key's release a new press of it is still taken for the
// key repeating: X11 repeats a held key as release-press pairs, and Qt
// marks a pair auto-repeated only when the press is already queued behind
// the release, which a screen reader holding each key event up often spoils.
// Nor can the pair be told by its X timestamps (equal for a repeat): the
// events a screen reader held up reach the button without them (0, with
// Qt 6.4 and 6.8 alike). A keystroke is longer than this; a repeat comes
// every 25 to 40 ms.
inline constexpr int kKeyRepeatGapMs = 150;

// Which keys press the button: Space, Return and the keypad's Enter; a
// message's button (its only one, the escape button too) also Escape.
enum class ButtonKeys { Press, PressAndEscape };

// The button's keys press the focused button once per keystroke, however
// long the key is held: its repeats press nothing, also those that arrive
// unmarked (Qt's own Space would press on each release of such a pair).
// A keystroke begins with a press while no keystroke is under way; one that
// began before the button had the focus (its first event here a release or
// a repeat: the key that opened a message, still held) presses nothing. A
// second tap of a keyboard key sooner than kKeyRepeatGapMs after its
// release is taken for a repeat; a press of another key is a new keystroke
// (Return just after the Space that opened a message dismisses it). The button looks pressed from the press
// until the keystroke ends, or until the button loses the focus (to Tab,
// another window or a dialog), which also ends it: the next press presses.
// The button stays neither the default nor an auto-default button, so
// Enter in a field still presses nothing (and the button is drawn as
// before).
void pressOnKeys(QPushButton& button, ButtonKeys keys = ButtonKeys::Press);

}  // namespace ui

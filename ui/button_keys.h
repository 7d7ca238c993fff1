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

// Space, Return and the keypad's Enter press the focused button once per
// keystroke, however long the key is held: its repeats press nothing, also
// those that arrive unmarked (Qt's own Space would press on each release
// of such a pair). The button looks pressed from the press until the
// keystroke ends. A second tap of a keyboard key sooner than
// kKeyRepeatGapMs after its release is taken for a repeat. The button stays neither the default nor an auto-default
// button, so Enter in a field still presses nothing (and the button is drawn
// as before).
void pressOnKeys(QPushButton& button);

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The keys that press a push button while it has the focus.
#pragma once

class QPushButton;

namespace ui {

// Return and the keypad's Enter press the focused button once, as Space
// does, as they do on the classic desktop. The button stays neither the
// default nor an auto-default button, so Enter in a field still presses
// nothing (and the button is drawn as before).
void pressOnEnter(QPushButton& button);

}  // namespace ui

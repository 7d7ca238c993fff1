// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The button "Вычислить" as assistive technology sees it: a push button that
// can be pressed, whose description is the last result, so that asking
// where one is on it says the result again.
#pragma once

class QAccessibleInterface;
class QPushButton;

namespace ui {

// The description is read from the results block when asked for: no event
// announces it (Orca speaks a description change on the focused button,
// which would say each result twice).
QAccessibleInterface* createButtonAccessible(QPushButton* button);

// After a new result: has a screen reader read the focused button afresh
// the next time it asks. libatspi keeps a description until an event
// changes it; a focus event for the button that already has the focus
// makes Orca drop what it kept of it, and say nothing.
void describeAfresh(QPushButton& button);

}  // namespace ui

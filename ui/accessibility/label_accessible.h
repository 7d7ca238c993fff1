// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// A label of the window as assistive technology sees it: static text whose
// characters can be read one by one, with their places on the screen.
#pragma once

class QAccessibleInterface;
class QLabel;

namespace ui {

// Like Qt's own label interface (role, name, read-only, the label-for
// relation of its buddy), plus the Text interface, which Qt gives no label
// (6.4, 6.8 and 6.11 alike). A label read by a name of its own keeps no Text interface: its text
// would contradict the name (the exponent "2" is read "в квадрате"). A part
// of the equation line is hidden: the line is read as one text.
QAccessibleInterface* createLabelAccessible(QLabel* label);

}  // namespace ui

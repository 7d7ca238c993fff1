// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The window as assistive technology sees it: a frame named by its caption
// whose children are its controls, with the equation line read as one text
// in the place of the labels that draw it.
#pragma once

class QAccessibleInterface;
class QWidget;

namespace ui {

// Qt's plain QWidget is a "filler", which Orca barely reads.
QAccessibleInterface* createWindowAccessible(QWidget* window);

}  // namespace ui

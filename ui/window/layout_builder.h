// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Builds the controls of the layout table into a window.
#pragma once

#include <array>

#include "ui/layout/layout_table.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {

// The controls the window reads and writes, typed, in table order.
struct WindowControls {
    std::array<QLineEdit*, countRole(Role::Coefficient)> coefficients{};  // Text1..Text3: a, b, c
    std::array<QLabel*, countRole(Role::Echo)> echoes{};                  // leb1, leb3, leb5
    std::array<QLabel*, countRole(Role::Result)> results{};               // korni1..korni3
    std::array<QLabel*, countEquationParts()> equation{};                 // leb1..Label5, left to right
    QPushButton* calculate = nullptr;                                     // Command1
};
static_assert(countRole(Role::Coefficient) == 3 && countRole(Role::Echo) == 3 && countRole(Role::Result) == 3 &&
                  countRole(Role::Calculate) == 1,
              "the window reads three coefficients and writes three echoes and three results");

// Sizes the window's client area and creates every control of kLayout as its
// child: object name, start text, geometry (twips converted with the
// screen's logical DPI), font, alignment, colours, the focus chain, and the
// names, descriptions and labels that assistive technology reads.
// Returns the controls that have a role; the window owns them all.
WindowControls buildLayout(QWidget& window);

}  // namespace ui

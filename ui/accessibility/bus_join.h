// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Joining the accessibility bus whenever a screen reader starts, before the
// program or after it.
#pragma once

namespace ui {

// Call before the QApplication is made: Qt's AT-SPI bridge decides at its
// start how it will follow the bus. Before Qt 6.8 the bridge misses a screen
// reader started after the program, and this switches on Qt's own way
// round it; from 6.8 on the bridge follows the bus itself and this does
// nothing.
void joinLateScreenReaders();

}  // namespace ui

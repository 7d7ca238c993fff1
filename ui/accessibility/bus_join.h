// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Joining the accessibility bus whenever a screen reader starts, before the
// program or after it.
#pragma once

namespace ui {

// Call before the QApplication is made: Qt's AT-SPI bridge decides at its
// start how it will follow the bus.
void joinAccessibilityBusWhenItAppears();

}  // namespace ui

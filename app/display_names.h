// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// How the session names the display the program opens, for the lines that
// say it cannot be opened or was lost.
#pragma once

#include <QString>

namespace ui {

// The path of the Wayland socket a client connects to, as libwayland
// finds it.
QString waylandSocket();

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// How the window's pixels reach the X server.
#pragma once

namespace ui {

// Call before the QApplication is made: the X11 platform sends the
// windows' images over its connection, never in shared memory.
void sendWindowImagesOverTheConnection();

}  // namespace ui

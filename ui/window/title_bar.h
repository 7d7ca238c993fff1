// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The title bar where the compositor draws none (GNOME's Wayland session,
// weston): Qt's own decoration where one fits the window, otherwise the
// program's (DrawnTitleBar).
#pragma once

namespace ui {

// Call before the first window is made: where this Qt has a decoration that
// fits the window and the user named none (QT_WAYLAND_DECORATION), the
// window takes it; where it has none, whether the program draws the bar is
// decided here, before any window is shown.
void chooseTitleBar();

// Whether the main window draws its own title bar: only before Qt 6.8, on
// Wayland, where the compositor offers to draw none and the user neither
// named a decoration of Qt's nor turned Qt's off
// (QT_WAYLAND_DISABLE_WINDOWDECORATION). Asked once; the answer stays.
bool programDrawsTitleBar();

}  // namespace ui

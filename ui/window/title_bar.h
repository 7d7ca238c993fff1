// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The title bar Qt draws itself where the compositor draws none (GNOME's
// Wayland session, weston).
#pragma once

namespace ui {

// Call before the first window is made: where this Qt has a decoration that
// fits the window and the user named none (QT_WAYLAND_DECORATION), the
// window takes it.
void chooseTitleBar();

}  // namespace ui

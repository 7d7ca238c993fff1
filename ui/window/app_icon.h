// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The program's identity on the desktop: its application id and icon.
#pragma once

#include <QIcon>

#include "kornemer/identity.h"

namespace ui {

// Names the desktop entry, the icon in the hicolor theme and the AppStream
// component; the desktop finds the installed icon through it.
inline constexpr const auto& kApplicationId = kornemer::kApplicationId;

// The window's own icon: the same artwork as the installed one, built into
// the program as raw pixels, so it shows whether or not the program is
// installed and costs no image decoding at start-up.
QIcon applicationIcon();

}  // namespace ui

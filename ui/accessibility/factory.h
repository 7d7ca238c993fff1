// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// What assistive technology sees of the window beyond Qt's defaults.
#pragma once

namespace ui {

// Installs the accessible interfaces of the window (a frame named by its
// caption, its equation line read as one text), of its fields, labels and
// button, and of the result notification. Call once at program start,
// before any window is built: Qt keeps the first interface it makes for an
// object, and makes one for every label as soon as its text is set.
void installAccessibility();

}  // namespace ui

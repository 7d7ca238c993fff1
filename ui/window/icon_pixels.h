// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The window icon's images as raw pixels, generated at build time from the
// PNG renderings (packaging/icons/icon_to_pixels.cpp).
#pragma once

#include <cstdint>
#include <span>

namespace ui {

struct IconPixels {
    int size;                     // width and height
    const std::uint32_t* argb32;  // premultiplied ARGB32, row by row
};

// One image for each size a window manager shows for a window (title bar,
// task list, window switcher): the sizes ui/CMakeLists.txt lists.
extern const std::span<const IconPixels> kIconPixels;

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The window icon's images as raw pixels, generated at build time from the
// PNG renderings (packaging/icons/icon_to_pixels.cpp).
#pragma once

#include <array>
#include <cstdint>

namespace ui {

struct IconPixels {
    int size;                     // width and height
    const std::uint32_t* argb32;  // premultiplied ARGB32, row by row
};

// The sizes a window manager shows for a window: title bar, task list,
// window switcher.
extern const std::array<IconPixels, 5> kIconPixels;

}  // namespace ui

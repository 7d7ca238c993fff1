// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Whether the Wayland compositor offers to draw windows' title bars itself,
// asked as Qt's Wayland plugin finds out: by the xdg-decoration manager
// (zxdg_decoration_manager_v1) among the compositor's globals. Built only
// where the program may draw its own bar (KORNEMER_OWN_TITLE_BAR).
#pragma once

#include <optional>

namespace ui {

// Asks over a connection of its own, opened as Qt opens its own
// (WAYLAND_DISPLAY) and closed before this returns; none when no
// connection can be had or it breaks before the answer.
std::optional<bool> compositorOffersTitleBars();

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/window/server_decoration.h"

#include <wayland-client.h>

#include <cstring>

namespace ui {
namespace {

void globalAnnounced(void* data, wl_registry* /*registry*/, uint32_t /*name*/, const char* interface,
                     uint32_t /*version*/)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool*>(data) = true;
}

void globalRemoved(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

constexpr wl_registry_listener kRegistryListener{globalAnnounced, globalRemoved};

}  // namespace

std::optional<bool> compositorOffersTitleBars()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return std::nullopt;
    bool offered = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &offered);
    // Every global is announced before the round trip's answer. Qt's own
    // connection waited for the same compositor's answers in the same way
    // a moment before, while the application started.
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!answered)
        return std::nullopt;
    return offered;
}

}  // namespace ui

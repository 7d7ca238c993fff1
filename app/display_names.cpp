// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "app/display_names.h"

#include <QtGlobal>

namespace ui {

QString waylandSocket()
{
    QString name = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? QStringLiteral("wayland-0")
                                                                        : qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.startsWith(u'/') || qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return name;
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/' + name;
}

}  // namespace ui

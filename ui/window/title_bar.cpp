// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/window/title_bar.h"

#include <QByteArray>
#include <QtGlobal>

namespace ui {

// Qt 6.4 has one decoration, "bradient": it draws a maximise button on
// every window, even one of fixed size, and clips the caption to the room
// its three buttons leave, which on this narrow window cuts the caption
// short. Qt 6.8's "adwaita" draws the buttons the desktop's layout names
// (GNOME's default: close alone; none where no desktop portal answers) and
// centres the caption on the whole bar. Qt's decorations are private
// plugins, chosen only by this variable.
void chooseTitleBar()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (qEnvironmentVariableIsEmpty("QT_WAYLAND_DECORATION"))
        qputenv("QT_WAYLAND_DECORATION", "adwaita");
#endif
}

}  // namespace ui

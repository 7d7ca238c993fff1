// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/window/title_bar.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#if KORNEMER_OWN_TITLE_BAR
#include <optional>

#include "ui/window/server_decoration.h"
#endif

namespace ui {

#if KORNEMER_OWN_TITLE_BAR

// Qt 6.4 has one decoration, "bradient": it draws a maximise and a minimise
// button on every window, even one of fixed size, and clips the caption to
// the room its three buttons leave, which on this narrow window cuts the
// caption short. Where Qt would draw it, the window is frameless and draws
// its own bar instead. Qt draws it where the compositor offers no
// decoration of its own (qtwayland 6.4's QWaylandXdgSurface: no
// zxdg_decoration_manager_v1 global, so wantsDecorations), unless
// QT_WAYLAND_DISABLE_WINDOWDECORATION turns every decoration off; a
// decoration the user names is left to Qt. A compositor that cannot be
// asked leaves the window as Qt makes it.
bool programDrawsTitleBar()
{
    static const bool drawn = [] {
        if (!QGuiApplication::platformName().startsWith(QLatin1StringView("wayland")))
            return false;
        if (qEnvironmentVariableIntValue("QT_WAYLAND_DISABLE_WINDOWDECORATION") != 0 ||
            !qEnvironmentVariableIsEmpty("QT_WAYLAND_DECORATION"))
            return false;
        const std::optional<bool> offered = compositorOffersTitleBars();
        return offered.has_value() && !*offered;
    }();
    return drawn;
}

void chooseTitleBar()
{
    programDrawsTitleBar();  // asked now, while no window is shown
}

#else

// Qt 6.8's "adwaita" draws the buttons the desktop's layout names (GNOME's
// default: close alone; none where no desktop portal answers) and centres
// the caption on the whole bar. Qt's decorations are private plugins,
// chosen only by this variable.
void chooseTitleBar()
{
    if (qEnvironmentVariableIsEmpty("QT_WAYLAND_DECORATION"))
        qputenv("QT_WAYLAND_DECORATION", "adwaita");
}

bool programDrawsTitleBar()
{
    return false;
}

#endif

}  // namespace ui

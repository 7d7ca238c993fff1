// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/bus_join.h"

#include <QByteArray>
#include <QtGlobal>

namespace ui {

void joinLateScreenReaders()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.4's bridge is at fault: it reads org.a11y.Status
    // (ScreenReaderEnabled or IsEnabled) once, when the accessibility bus's
    // service appears on the session bus, and never follows its
    // PropertiesChanged, as 6.8's does. A screen reader started after the
    // program brings the bus up first and sets the status only then, so the
    // bridge found it off and never joined ("Unable to find active window
    // from []" in Orca's log). Qt's own switch makes the bridge join as soon
    // as the bus is there, which is what 6.8 does in practice (desktops keep
    // IsEnabled true), and what 6.4 already did on X11 with a bus running at
    // its start (the root window's AT_SPI_BUS). It costs nothing
    // measurable at start (docs/measurements.md). The bridge offers no other
    // way in: its connection to the session bus is its own.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", QByteArrayLiteral("1"));
#endif
}

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Tells a screen reader a text at once, with no further key, without moving
// the focus or changing the window.
#pragma once

#include <QString>

class QWidget;

// With Qt 6.8 or later (KORNEMER_QT_ANNOUNCES, set by the build) Qt's own
// announcement, which its AT-SPI bridge sends as the Announcement signal;
// before it, an invisible notification stands in.

namespace ui {

void announce(QWidget& window, const QString& text);

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Tells a screen reader a text at once, with no further key, without moving
// the focus or changing the window.
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// Qt 6.8 brought an announcement of its own, which its AT-SPI bridge sends
// as the Announcement signal; before it, an invisible notification stands in.
#define KORNEMER_QT_ANNOUNCES (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

namespace ui {

void announce(QWidget& window, const QString& text);

}  // namespace ui

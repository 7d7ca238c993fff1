// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "app/display_lost.h"

#include <QMessageLogContext>
#include <QString>

#include <cstdlib>

#include "app/display_names.h"
#include "app/standard_error.h"

namespace ui {
namespace {

QtMessageHandler previousHandler = nullptr;

// Qt's xcb and Wayland plugins say this just before they exit, on the
// thread that found the connection broken (qxcbconnection.cpp,
// qwaylanddisplay.cpp).
bool saysX11Lost(const QString& text)
{
    return text.startsWith(QLatin1StringView("The X11 connection broke"));
}

bool saysWaylandLost(const QString& text)
{
    return text.startsWith(QLatin1StringView("The Wayland connection broke")) ||
           text.startsWith(QLatin1StringView("The Wayland connection experienced a fatal error"));
}

void watchForTheLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (saysX11Lost(text)) {
        writeErrorLine(QStringLiteral("Корнемер: потеряно соединение с дисплеем X11 «%1» / kornemer: lost the "
                                      "connection to X11 display \"%1\"")
                           .arg(qEnvironmentVariable("DISPLAY"))
                           .toLocal8Bit());
        std::_Exit(kLostDisplayExitStatus);
    }
    if (saysWaylandLost(text)) {
        writeErrorLine(QStringLiteral("Корнемер: потеряно соединение с сокетом Wayland «%1» / kornemer: lost "
                                      "the connection to Wayland socket \"%1\"")
                           .arg(waylandSocket())
                           .toLocal8Bit());
        std::_Exit(kLostDisplayExitStatus);
    }
    previousHandler(type, context, text);
}

}  // namespace

void endWhenTheDisplayIsLost()
{
    previousHandler = qInstallMessageHandler(watchForTheLostDisplay);
}

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "app/display_lost.h"

#include <QMessageLogContext>
#include <QString>

#include <cstdlib>
#include <mutex>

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

// Says so once and ends. Qt's Wayland plugin can find the connection broken
// on its event thread and on the main thread at once: the second caller
// waits here, behind the first, which never returns.
[[noreturn]] void endSaying(const QString& line)
{
    static std::mutex once;
    once.lock();
    writeErrorLine(line.toLocal8Bit());
    std::_Exit(kLostDisplayExitStatus);
}

void watchForTheLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (saysX11Lost(text))
        endSaying(QStringLiteral("Корнемер: потеряно соединение с дисплеем X11 «%1» / kornemer: lost the "
                                 "connection to X11 display \"%1\"")
                      .arg(qEnvironmentVariable("DISPLAY")));
    if (saysWaylandLost(text))
        endSaying(QStringLiteral("Корнемер: потеряно соединение с сокетом Wayland «%1» / kornemer: lost "
                                 "the connection to Wayland socket \"%1\"")
                      .arg(waylandSocket()));
    previousHandler(type, context, text);
}

}  // namespace

void endWhenTheDisplayIsLost()
{
    previousHandler = qInstallMessageHandler(watchForTheLostDisplay);
}

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/program_start.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ui/accessibility/bus_join.h"
#include "ui/application_setup.h"

namespace ui {
namespace {

// What Qt said while it started, held back until it is known whether the
// platform started: if it did not for want of a display, one line of the
// program's own says so in their place.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

QString displayName()
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return qEnvironmentVariable("DISPLAY");
    return qEnvironmentVariable("WAYLAND_DISPLAY");
}

// Whether a platform plugin said, before Qt gave up, that it could not reach
// its display server: xcb "could not connect to display …", Wayland "Failed
// to create wl_display (…)". Any other failed start (a plugin missing, one
// that does not load) is not about the display.
bool displayUnreachable()
{
    return std::any_of(heldMessages.cbegin(), heldMessages.cend(), [](const HeldMessage& held) {
        return held.text.startsWith(QLatin1StringView("could not connect to display")) ||
               held.text.startsWith(QLatin1StringView("Failed to create wl_display"));
    });
}

// Qt ends its start with a fatal message when no platform plugin starts.
// For want of a display the program says so and exits, without Qt's lines.
[[noreturn]] void exitWithoutDisplay()
{
    const QString name = displayName();
    const QString line =
        name.isEmpty() ? QStringLiteral("Корнемер: не удалось открыть дисплей: DISPLAY и WAYLAND_DISPLAY не заданы"
                                        " / kornemer: cannot open display: neither DISPLAY nor WAYLAND_DISPLAY is set")
                       : QStringLiteral("Корнемер: не удалось открыть дисплей «%1» / kornemer: cannot open display "
                                        "\"%1\"")
                             .arg(name);
    std::fputs(line.toLocal8Bit().append('\n').constData(), stderr);
    std::fflush(stderr);
    std::_Exit(kNoDisplayExitStatus);
}

template <typename Output>
void replayHeldMessages(Output output)
{
    for (const HeldMessage& held : std::as_const(heldMessages)) {
        const QMessageLogContext context(held.file.constData(), held.line, held.function.constData(),
                                         held.category.constData());
        output(held.type, context, held.text);
    }
    heldMessages.clear();
}

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, context.file, context.function, context.category, context.line, text});
        return;
    }
    if (displayUnreachable())
        exitWithoutDisplay();
    // Another failure: Qt's own lines, printed as Qt prints them, and then,
    // once this returns, Qt's abort. From inside a handler only the handler
    // itself prints with Qt's format.
    replayHeldMessages(previousHandler);
    previousHandler(type, context, text);
}

void releaseHeldMessages()
{
    qInstallMessageHandler(previousHandler);
    replayHeldMessages(qt_message_output);
}

}  // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv)
{
    previousHandler = qInstallMessageHandler(holdWhileStarting);
    joinAccessibilityBusWhenItAppears();
    auto application = std::make_unique<QApplication>(argc, argv);
    releaseHeldMessages();
    setUpApplication();
    return application;
}

}  // namespace ui

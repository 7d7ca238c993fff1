// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/program_start.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "ui/application_setup.h"

namespace ui {
namespace {

// What Qt said while it started, held back until it is known whether the
// platform started: its warnings then are about a display that is not there.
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

// Qt ends its start with a fatal message when no platform plugin starts;
// that is where the program says why and exits, without Qt's own lines.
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

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        exitWithoutDisplay();
    heldMessages.append({type, context.file, context.function, context.category, context.line, text});
}

void releaseHeldMessages()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : std::as_const(heldMessages)) {
        const QMessageLogContext context(held.file.constData(), held.line, held.function.constData(),
                                         held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();
}

}  // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv)
{
    previousHandler = qInstallMessageHandler(holdWhileStarting);
    auto application = std::make_unique<QApplication>(argc, argv);
    releaseHeldMessages();
    setUpApplication();
    return application;
}

}  // namespace ui

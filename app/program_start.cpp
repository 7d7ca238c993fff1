// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "app/program_start.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "app/display_lost.h"
#include "app/display_names.h"
#include "app/standard_error.h"
#include "ui/accessibility/bus_join.h"
#include "ui/accessibility/session_bus.h"
#include "ui/window/application_setup.h"
#include "ui/window/window_images.h"

namespace ui {
namespace {

// What Qt said while it started, held back until it is known whether the
// platform started: if it did not for want of a display or of a platform
// plugin, one line of the program's own says so in their place.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// Qt may call the handler from any of its threads while it starts; the
// lock keeps the held messages and the handler's state whole.
std::mutex startMutex;
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;
bool released = false;

// One platform plugin Qt tried, in its order, and how that ended.
struct Attempt {
    enum class Outcome { PluginMissing, DisplayUnreachable, PluginBroken };
    QString plugin;
    Outcome outcome;
};

// The windowing platform a plugin opens: X11, Wayland, or none known.
QString platformOf(const QString& plugin)
{
    if (plugin == QLatin1StringView("xcb"))
        return QStringLiteral("X11");
    if (plugin.startsWith(QLatin1StringView("wayland")))
        return QStringLiteral("Wayland");
    return {};
}

// Reads Qt's words into the attempts: "Could not find the Qt platform plugin
// "NAME"", a plugin that is not there; xcb's "could not connect to display
// …" and Wayland's "Failed to create wl_display (…)", a display that cannot
// be reached; "Could not load the Qt platform plugin "NAME" … even though it
// was found" without either before it, a plugin that is there but broken.
QList<Attempt> attempts()
{
    static const QRegularExpression missing(QStringLiteral("^Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression notLoaded(QStringLiteral("^Could not load the Qt platform plugin \"([^\"]*)\""));
    QList<Attempt> found;
    std::optional<QString> unreachable;
    for (const HeldMessage& held : std::as_const(heldMessages)) {
        if (const auto match = missing.match(held.text); match.hasMatch())
            found.append({match.captured(1), Attempt::Outcome::PluginMissing});
        else if (held.text.startsWith(QLatin1StringView("could not connect to display")))
            unreachable = QStringLiteral("X11");
        else if (held.text.startsWith(QLatin1StringView("Failed to create wl_display")))
            unreachable = QStringLiteral("Wayland");
        else if (const auto loaded = notLoaded.match(held.text); loaded.hasMatch()) {
            const QString plugin = loaded.captured(1);
            const bool reached = unreachable != platformOf(plugin);
            found.append({plugin, reached ? Attempt::Outcome::PluginBroken : Attempt::Outcome::DisplayUnreachable});
            unreachable.reset();
        }
    }
    return found;
}

// Whether the environment names the display this plugin would open.
bool displayNamed(const QString& plugin)
{
    const QString platform = platformOf(plugin);
    return (platform == QLatin1StringView("X11") && !qEnvironmentVariableIsEmpty("DISPLAY")) ||
           (platform == QLatin1StringView("Wayland") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

[[noreturn]] void exitSaying(const QString& line, int status)
{
    writeErrorLine(line.toLocal8Bit());
    std::_Exit(status);
}

// The line for the platform that failed, where the failure is the
// display's or a missing plugin's; a broken plugin is left to Qt's lines.
// The platform that counts is the first Qt tried, passing over one whose
// display no variable names where a later one's is named: that later one
// is the session's own.
void exitForFailedStart()
{
    const QList<Attempt> tried = attempts();
    if (tried.isEmpty())
        return;
    const auto named = std::find_if(tried.cbegin(), tried.cend(), [](const Attempt& attempt) {
        return attempt.outcome != Attempt::Outcome::DisplayUnreachable || displayNamed(attempt.plugin);
    });
    if (named == tried.cend() && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        exitSaying(QStringLiteral("Корнемер: не удалось открыть дисплей: DISPLAY и WAYLAND_DISPLAY не заданы"
                                  " / kornemer: cannot open display: neither DISPLAY nor WAYLAND_DISPLAY is set"),
                   kNoDisplayExitStatus);
    const Attempt& cause = named == tried.cend() ? tried.first() : *named;
    const QString platform = platformOf(cause.plugin);
    switch (cause.outcome) {
    case Attempt::Outcome::DisplayUnreachable:
        if (platform == QLatin1StringView("X11"))
            exitSaying(QStringLiteral("Корнемер: не удалось открыть дисплей X11 «%1» / kornemer: cannot open X11 "
                                      "display \"%1\"")
                           .arg(qEnvironmentVariable("DISPLAY")),
                       kNoDisplayExitStatus);
        exitSaying(QStringLiteral("Корнемер: не удалось подключиться к сокету Wayland «%1» / kornemer: cannot "
                                  "connect to Wayland socket \"%1\"")
                       .arg(waylandSocket()),
                   kNoDisplayExitStatus);
    case Attempt::Outcome::PluginMissing:
        exitSaying(platform.isEmpty()
                       ? QStringLiteral("Корнемер: нет модуля платформы Qt «%1» / kornemer: Qt's platform plugin "
                                        "\"%1\" is missing")
                             .arg(cause.plugin)
                       : QStringLiteral("Корнемер: нет модуля Qt для платформы %1 («%2») / kornemer: Qt's %1 "
                                        "platform plugin (\"%2\") is missing")
                             .arg(platform, cause.plugin),
                   kMissingPluginExitStatus);
    case Attempt::Outcome::PluginBroken:
        return;
    }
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
    std::unique_lock lock(startMutex);
    if (released) {
        // A thread that called before the handler was put back.
        lock.unlock();
        previousHandler(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        heldMessages.append({type, context.file, context.function, context.category, context.line, text});
        return;
    }
    exitForFailedStart();
    // A broken plugin or another failure: Qt's own lines, printed as Qt
    // prints them, and then, once this returns, Qt's abort. From inside a
    // handler only the handler itself prints with Qt's format.
    replayHeldMessages(previousHandler);
    previousHandler(type, context, text);
}

void releaseHeldMessages()
{
    const std::lock_guard lock(startMutex);
    qInstallMessageHandler(previousHandler);
    released = true;
    replayHeldMessages(qt_message_output);
}

// Under the start's own handler, for the program's whole run: a lost
// display ends with a status of its own, and a broken standard error
// changes no status.
void handleMessagesForEveryEnd()
{
    writeQtMessagesWithoutPipeSignal();
    endWhenTheDisplayIsLost();
}

}  // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv)
{
    handleMessagesForEveryEnd();
    previousHandler = qInstallMessageHandler(holdWhileStarting);
    greetSessionBus();
    joinLateScreenReaders();
    sendWindowImagesOverTheConnection();
    auto application = std::make_unique<QApplication>(argc, argv);
    releaseHeldMessages();
    if (!settleSessionBus())
        writeErrorLine(QStringLiteral("Корнемер: сеансовая шина D-Bus не отвечает; программа работает без неё, без "
                                      "чтения с экрана / kornemer: the D-Bus session bus does not answer; running "
                                      "without it, without screen readers")
                           .toLocal8Bit());
    setUpApplication();
    return application;
}

}  // namespace ui

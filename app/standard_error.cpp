// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "app/standard_error.h"

#include <QMessageLogContext>
#include <QString>

#include <csignal>
#include <cstdio>
#include <ctime>

#include <pthread.h>

namespace ui {
namespace {

sigset_t pipeSignal()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    return set;
}

QtMessageHandler qtOutput = nullptr;

void writeQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const PipeSignalHeld held;
    qtOutput(type, context, text);
}

}  // namespace

PipeSignalHeld::PipeSignalHeld()
{
    const sigset_t pipe = pipeSignal();
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &pipe, &before);
    wasBlocked_ = sigismember(&before, SIGPIPE) == 1;
}

PipeSignalHeld::~PipeSignalHeld()
{
    if (wasBlocked_)
        return;
    // A SIGPIPE pending now was raised by a write of this thread's (one sent
    // from outside goes to a thread that takes it): drop it.
    const sigset_t pipe = pipeSignal();
    sigset_t pending;
    sigpending(&pending);
    if (sigismember(&pending, SIGPIPE) == 1) {
        const timespec now{};
        sigtimedwait(&pipe, nullptr, &now);
    }
    pthread_sigmask(SIG_UNBLOCK, &pipe, nullptr);
}

void writeErrorLine(QByteArrayView line)
{
    const PipeSignalHeld held;
    std::fwrite(line.data(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void writeQtMessagesWithoutPipeSignal()
{
    qtOutput = qInstallMessageHandler(writeQtMessage);
}

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Standard error as the program writes to it: where it is a pipe whose
// reader has gone, a write fails quietly instead of ending the program
// with SIGPIPE, so every end keeps its own status.
#pragma once

#include <QByteArrayView>

namespace ui {

// Holds back the SIGPIPE that a write made on this thread while it lives
// would raise, and drops it: the write fails with EPIPE instead. A SIGPIPE
// sent to the process from outside still ends it (128 + 13), as another
// thread takes it; only while the program has one thread can one sent in
// the instant of such a write be dropped with it.
class PipeSignalHeld {
public:
    PipeSignalHeld();
    ~PipeSignalHeld();
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

private:
    bool wasBlocked_;
};

// Writes the line and a line break to standard error and flushes it.
void writeErrorLine(QByteArrayView line);

// Makes every message of Qt's reach standard error as Qt writes it, but
// under a PipeSignalHeld. Call before any other message handler is
// installed.
void writeQtMessagesWithoutPipeSignal();

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "app/program_end.h"

#include <cstdio>
#include <cstdlib>

namespace ui {

void endProgram(int status)
{
    // Not by returning from main: Qt's Wayland client can hang in its
    // teardown (qtwayland 6.4 to 6.8, QWaylandDisplay's EventThread). When
    // the main thread prepares a wl_display read for the event thread
    // (readAndDispatchEvents) just before ~QWaylandDisplay stops it, the
    // event thread sees m_quitting, leaves its loop and never calls
    // wl_display_cancel_read. The display then waits for a reader that
    // never reads: the frame-queue thread stays in wl_display_read_events
    // and ~QWaylandDisplay in QThread::wait for it, the window gone and the
    // process left. On one CPU that is nearly every exit. One way out for
    // X11 and Wayland alike keeps the end the same everywhere.
    //
    // Skipped with the teardown: the destructors of the window and the
    // application, Qt's post routines and the atexit handlers, and in the
    // sanitizer build LeakSanitizer's check at exit: ui_tests build and tear
    // down the same window under it, so leaks are still looked for there.
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The program's end: when the event loop ends, the program ends.
#pragma once

namespace ui {

// Ends the process with the event loop's status (0 after the window was
// closed, kFaultExitStatus after a fault report): flushes standard output
// and error, then exits at once, without destroying the window, the
// application or Qt's platform plugin. Nothing is left to save then: the
// program keeps no file or setting, and the kernel closes its connections
// to the display, the compositor and the buses, which tear down what the
// process had there.
[[noreturn]] void endProgram(int status);

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The program's end when its connection to the display breaks while it
// runs: the X server gone or the client killed (xkill), the compositor
// gone.
#pragma once

namespace ui {

// The exit status when the connection to the display is lost; 0 is a
// normal close, 1 follows a fault report, 2 and 3 are a display or a
// platform plugin that could not be had at start.
inline constexpr int kLostDisplayExitStatus = 4;

// From now on, where Qt's platform plugin says that its connection broke
// (and would end the program with 1, the fault report's status, or 255),
// the program prints one line in its place, in Russian and English, naming
// the platform and the display ("… потеряно соединение с дисплеем X11 «:1»
// / kornemer: lost the connection to X11 display ":1"", or the Wayland
// socket), and exits with kLostDisplayExitStatus. Install after
// writeQtMessagesWithoutPipeSignal and before the start's own handler.
void endWhenTheDisplayIsLost();

}  // namespace ui

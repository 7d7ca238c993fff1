// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The session bus as Qt will find it: a bus that answers, or none, so that
// the start never waits on a bus that does not answer and never starts one.
#pragma once

namespace ui {

// Call first, before the QApplication is made: where no session bus is
// named and none is at $XDG_RUNTIME_DIR/bus, turns libdbus's autolaunch off
// (it would start a dbus-daemon that outlives the program); otherwise greets
// the bus, without waiting for its answer.
void greetSessionBus();

// Call once the QApplication is made, before the window is built (its
// first control makes Qt's AT-SPI bridge connect to the session bus): where
// the bus greeted has not answered by then (5 ms after the greeting at
// least, or up to a second while its daemon is seen waiting for a
// processor, as on a loaded machine), hides it from Qt and returns false:
// the program runs without screen readers, which the caller says.
[[nodiscard]] bool settleSessionBus();

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// A window of the program destroyed by another X client (xdotool
// windowclose, a window manager's "destroy"): closed as the user closes it.
#pragma once

namespace ui {

// Call once, after the QApplication is made. When the X server reports
// that one of the program's top-level windows was destroyed, that window
// is closed as a window manager's close request would close it: the main
// window ends the program with status 0, the fault report is dismissed
// (status 1), and a window that a modal one blocks stays, as a close
// request to it is ignored (the main window behind the report: its end
// follows the report's). Qt takes no notice of the destruction and would
// run on with no window. (Its requests for the vanished window, as it
// hides it, bring X errors that Qt reports only in its debug output.) Does
// nothing on Wayland, where no other client can destroy the program's
// surfaces.
void closeWindowsDestroyedElsewhere();

}  // namespace ui

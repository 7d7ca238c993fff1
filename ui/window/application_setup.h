// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// What the program sets up once, at start, before it builds its window.
#pragma once

namespace ui {

// Call once, right after the QApplication is made: names the program to the
// desktop (so the window is matched to its entry and icon) and registers the
// control face's substitutes, which every control font relies on, and installs
// the accessible interfaces, which must be in place before any control is made,
// chooses the title bar where the compositor draws none, and closes a window
// another X client destroys (closeWindowsDestroyedElsewhere).
void setUpApplication();

}  // namespace ui

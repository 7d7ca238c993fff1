// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Standard input, output and error, open whatever the program was started
// with.
#pragma once

namespace ui {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that
// nothing the program opens later (the X connection, the session bus, a
// font) becomes its standard error and gets Qt's messages written into it.
// Call first in main, before anything opens a file.
void openClosedStandardDescriptors();

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "app/standard_descriptors.h"

#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace ui {

void openClosedStandardDescriptors()
{
    // open() takes the lowest free descriptor: going up from 0, each one
    // opened is the closed one being looked at.
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (open("/dev/null", O_RDWR) == -1)
            // No /dev/null: nothing else to put there, and nothing to say
            // it on.
            return;
    }
}

}  // namespace ui

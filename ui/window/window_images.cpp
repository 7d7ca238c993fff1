// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/window/window_images.h"

#include <QByteArray>
#include <QtGlobal>

namespace ui {

void sendWindowImagesOverTheConnection()
{
    // Qt's xcb platform gets each window's shared-memory image from the X
    // server as a descriptor sent in a reply (MIT-SHM's CreateSegment).
    // Where the process has no descriptor free to receive it (a low
    // "ulimit -n"), the kernel drops it and libxcb waits for it for ever:
    // the window, or the fault report shown later, never paints and the
    // program never ends. The program's windows are small, so their images
    // go over the connection itself in no time that the start-up
    // benchmark can tell apart (docs/measurements.md).
    qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

}  // namespace ui

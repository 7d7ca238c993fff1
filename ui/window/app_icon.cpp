// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/window/app_icon.h"

#include <QImage>
#include <QPixmap>

#include "ui/window/icon_pixels.h"

namespace ui {

// Wraps each built-in pixel array, without copying it, in a QImage, whose 32-bit rows need no
// padding, and gathers one pixmap a size into the icon.
QIcon applicationIcon()
{
    QIcon icon;
    for (const IconPixels& image : kIconPixels)
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.argb32), image.size, image.size,
                                                 QImage::Format_ARGB32_Premultiplied)));
    return icon;
}

}  // namespace ui

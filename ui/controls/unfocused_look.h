// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// A control as the style paints it without the focus, while the control
// itself has it: styles draw frames in colours of their own (adwaita-qt's
// high-contrast frame is none of the palette's roles), so only their
// pixels tell what a focus ring must stand out from.
#pragma once

#include <QImage>

#include <vector>

class QWidget;

namespace ui {

// The pixels, in device pixels, of a field or a push button as its style
// paints it without the focus, on the window's background: alone and with
// the pointer over it. None for any other kind of control.
std::vector<QImage> unfocusedLooks(const QWidget& control);

}  // namespace ui

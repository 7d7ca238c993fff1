// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The message label's look: red text on a strip of the window border's
// shade, which follows the palette.
#pragma once

#include <QColor>

class QLabel;
class QPalette;

namespace ui {

// The message's text colour, the same in every palette.
inline constexpr QRgb kAlertTextRgb = 0xff0000;

// The strip behind the message: the palette's border shade (halfway from
// the window to its Mid colour, where a frame is drawn), made lighter in a
// light palette and darker in a dark one until the red text stands at
// least 3:1 against it. Linux has no colour of an active window border;
// this is its stand-in.
QColor alertStripColour(const QPalette& palette);

// Paints the label as the message: its text red, its whole rectangle the
// strip, blank or not, in whatever palette it has at the time.
void paintAsAlert(QLabel& label);

}  // namespace ui

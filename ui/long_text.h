// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Keeps a huge coefficient text cheap to show. Qt lays out a label's whole
// text on every repaint, and a line edit its whole text on every repaint,
// the cursor's blink included, so a pasted megabyte would cost its layout
// at every change and twice a second while nothing happens.
#pragma once

#include <span>

class QLabel;
class QLineEdit;
class QObject;

namespace ui {

// Above this many characters the focused field's cursor stops blinking
// (it stays shown): below it one blink costs well under a millisecond.
inline constexpr int kBlinkingTextLimit = 10'000;

// Paints the label's text as QLabel does (one line, plain text, at the
// label's alignment), but lays out only as much of it as reaches past the
// label's right edge: the rest would be cut off anyway. For a label whose
// text begins at its left edge (the echo labels), in a left-to-right text;
// of a long right-to-left run it shows the run's start, not its end.
void drawOnlyWhatFits(QLabel& label);

// While one of the fields has the focus and holds more than
// kBlinkingTextLimit characters, the application's cursor flash time is 0
// (a steady cursor); otherwise it is the platform's. Lives as long as owner.
void steadyCursorForLongTexts(std::span<QLineEdit* const> fields, QObject* owner);

}  // namespace ui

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

// Paints the label's text exactly as QLabel does (one line, plain text, at
// the label's alignment, in the text's own direction), but of a
// left-to-right text aligned left lays out only as much as reaches past the
// label's right edge: the rest would be cut off anyway. Where that part
// could be ordered otherwise than in the whole text (it holds a
// right-to-left character, an Arabic number or an explicit direction
// control), and for a right-to-left text, it lays out the whole text.
void drawOnlyWhatFits(QLabel& label);

// While one of the fields has the focus and holds more than
// kBlinkingTextLimit characters, the application's cursor flash time is 0
// (a steady cursor); otherwise it is the platform's. Lives as long as owner.
void steadyCursorForLongTexts(std::span<QLineEdit* const> fields, QObject* owner);

}  // namespace ui

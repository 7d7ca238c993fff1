// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Keeps a huge coefficient text cheap while nothing happens. A line edit
// lays out its whole text on every repaint, the cursor's blink included, so
// a pasted megabyte would cost its layout twice a second.
#pragma once

#include <span>

class QLineEdit;
class QObject;

namespace ui {

// Above this many characters the focused field's cursor stops blinking
// (it stays shown): below it one blink costs well under a millisecond.
inline constexpr int kBlinkingTextLimit = 10'000;

// While one of the fields has the focus and holds more than
// kBlinkingTextLimit characters, the application's cursor flash time is 0
// (a steady cursor); otherwise it is the platform's. Lives as long as owner.
void steadyCursorForLongTexts(std::span<QLineEdit* const> fields, QObject* owner);

}  // namespace ui

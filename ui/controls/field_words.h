// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// A field's moves by words go by the words a screen reader is told.
#pragma once

class QLineEdit;

namespace ui {

// Ctrl+Left and Ctrl+Right, with Shift too, Ctrl+Backspace and Ctrl+Delete
// move or delete by the words of ui/accessibility/text_boundaries.h, where
// a number such as "-1e-3" or "2,5" is one word. QLineEdit's own words
// stop inside it ("2", ",", "5"), and a screen reader then speaks each
// piece the caret passed over, never the number.
void moveByTextWords(QLineEdit& field);

}  // namespace ui

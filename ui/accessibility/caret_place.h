// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Where a field draws its caret. Qt tells it only as a rectangle for an
// input method's popup, padded on the left by an amount it does not
// publish; the padding is measured, once, with public calls alone.
#pragma once

#include <QPoint>

class QLineEdit;

namespace ui {

// The top of the caret's left edge, in the field's coordinates.
QPoint caretPlace(const QLineEdit& field);

}  // namespace ui

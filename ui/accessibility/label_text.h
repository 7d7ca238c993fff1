// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Where a label draws its plain text, as QLabel
// itself places it: what the labels' accessible geometry follows.
#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class QLabel;

namespace ui {

struct LabelTextPlace {
    QRect area;               // the contents rectangle less the margin
    Qt::Alignment alignment;  // the label's alignment made visual in the text's own direction
};

// For a plain-text label without a frame or indent (the window's labels),
// showing text: QLabel takes a text as right-to-left when its first strong
// character is (QString::isRightToLeft), whatever the label's layout
// direction, and aligns it in that direction.
LabelTextPlace labelTextPlace(const QLabel& label, const QString& text);

}  // namespace ui

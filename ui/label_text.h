// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Where and in which direction a label draws its plain text, as QLabel
// itself places it: what the echo labels' own paint and the labels'
// accessible geometry both follow.
#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class QLabel;

namespace ui {

struct LabelTextPlace {
    QRect area;                     // the contents rectangle less the margin
    Qt::LayoutDirection direction;  // the text's own, which QLabel forces on its layout
    Qt::Alignment alignment;        // the label's alignment made visual in that direction
};

// For a plain-text label without a frame or indent (the window's labels),
// showing text: QLabel takes a text as right-to-left when its first strong
// character is (QString::isRightToLeft), whatever the label's layout
// direction.
LabelTextPlace labelTextPlace(const QLabel& label, const QString& text);

// The flags QStyle::drawItemText takes to draw as QLabel draws: the visual
// alignment and the forced direction.
int labelTextFlags(const LabelTextPlace& place);

}  // namespace ui

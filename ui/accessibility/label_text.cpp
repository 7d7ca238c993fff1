// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/label_text.h"

#include <QLabel>
#include <QStyle>

namespace ui {

LabelTextPlace labelTextPlace(const QLabel& label, const QString& text)
{
    const int margin = label.margin();
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    return {label.contentsRect().adjusted(margin, margin, -margin, -margin),
            QStyle::visualAlignment(direction, label.alignment())};
}

}  // namespace ui

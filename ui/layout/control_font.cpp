// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/layout/control_font.h"

#include <QStringList>

namespace ui {

void registerControlFaceSubstitutes()
{
    QFont::insertSubstitutions(
        QString::fromLatin1(kControlFace),
        {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont controlFont(qreal points, bool bold)
{
    QFont font(QString::fromLatin1(kControlFace));
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);  // upright, plain: a new QFont's own
    return font;
}

}  // namespace ui

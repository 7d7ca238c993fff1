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
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

}  // namespace ui

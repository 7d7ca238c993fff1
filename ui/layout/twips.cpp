// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/layout/twips.h"

#include <QtMath>

namespace ui {

int twipsToPixels(int twips, qreal logicalDpi)
{
    return qRound(twips * logicalDpi / kTwipsPerInch);
}

QRect twipsToPixels(const QRect& twips, qreal logicalDpi)
{
    return {twipsToPixels(twips.left(), logicalDpi), twipsToPixels(twips.top(), logicalDpi),
            twipsToPixels(twips.width(), logicalDpi), twipsToPixels(twips.height(), logicalDpi)};
}

}  // namespace ui

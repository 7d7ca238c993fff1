// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/measured_line.h"

#include <QTextLine>
#include <QTextOption>

#include <algorithm>

namespace ui {
namespace {

void layOut(QTextLayout& layout, QStringView text)
{
    layout.setText(text.toString());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

}  // namespace

MeasuredLine::MeasuredLine(QStringView text, const QFont& font, const QPaintDevice* device, qreal width)
    : layout_(QString(), font, device)
{
    // Twice as much text each round, until it reaches past the width: at
    // most twice the work of laying out what is needed.
    qsizetype count = std::min<qsizetype>(text.size(), 64);
    for (;;) {
        layOut(layout_, text.left(count));
        if (count == text.size() || layout_.lineAt(0).naturalTextWidth() > width)
            break;
        count = std::min(text.size(), count * 2);
    }
}

qsizetype charactersCovering(QStringView text, qsizetype position, Direction direction, const QFont& font,
                             const QPaintDevice* device, qreal width)
{
    const qsizetype available = direction == Direction::Leftwards ? position : text.size() - position;
    QTextLayout layout(QString(), font, device);
    qsizetype count = std::min<qsizetype>(available, 64);
    for (;;) {
        layOut(layout,
               direction == Direction::Leftwards ? text.sliced(position - count, count) : text.sliced(position, count));
        if (count == available || layout.lineAt(0).naturalTextWidth() > width)
            return count;
        count = std::min(available, count * 2);
    }
}

int MeasuredLine::x(qsizetype offset) const
{
    return qRound(layout_.lineAt(0).cursorToX(static_cast<int>(offset)));
}

int MeasuredLine::offsetAt(qreal x) const
{
    const QTextLine line = layout_.lineAt(0);
    if (x < 0 || x >= line.naturalTextWidth())
        return -1;
    const int offset = line.xToCursor(x, QTextLine::CursorOnCharacter);
    return offset < measured() ? offset : -1;
}

}  // namespace ui

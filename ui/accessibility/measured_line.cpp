// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/measured_line.h"

#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cstdlib>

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

// Lays out slice(count) of the available characters, twice as many each
// round, until the line reaches past the width or holds them all: at most
// twice the work of laying out what is needed. Returns the count.
template <typename Slice>
qsizetype layOutCovering(QTextLayout& layout, qsizetype available, qreal width, Slice slice)
{
    qsizetype count = std::min<qsizetype>(available, 64);
    for (;;) {
        layOut(layout, slice(count));
        if (count == available || layout.lineAt(0).naturalTextWidth() > width)
            return count;
        count = std::min(available, count * 2);
    }
}

}  // namespace

MeasuredLine::MeasuredLine(QStringView text, const QFont& font, const QPaintDevice* device, qreal width)
    : layout_(QString(), font, device)
{
    layOutCovering(layout_, text.size(), width, [text](qsizetype count) { return text.left(count); });
}

qsizetype charactersCovering(QStringView text, qsizetype position, Direction direction, const QFont& font,
                             const QPaintDevice* device, qreal width)
{
    const bool leftwards = direction == Direction::Leftwards;
    QTextLayout layout(QString(), font, device);
    return layOutCovering(layout, leftwards ? position : text.size() - position, width, [&](qsizetype count) {
        return leftwards ? text.sliced(position - count, count) : text.sliced(position, count);
    });
}

int MeasuredLine::x(qsizetype offset) const
{
    return qRound(layout_.lineAt(0).cursorToX(static_cast<int>(offset)));
}

MeasuredLine::Span MeasuredLine::span(qsizetype offset) const
{
    const int before = x(offset);
    const int after = x(offset + 1);
    return {std::min(before, after), std::abs(after - before)};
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

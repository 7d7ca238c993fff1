// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/measured_line.h"

#include <QGlyphRun>
#include <QTextLine>
#include <QTextOption>
#include <QtMath>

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
    // Its glyphs' advances: where a direction changes, the caret before or
    // after a character stands at the far end of the next run.
    QRectF glyphs;
    for (const QGlyphRun& run : layout_.lineAt(0).glyphRuns(static_cast<int>(offset), 1))
        glyphs |= run.boundingRect();
    const int left = qRound(glyphs.left());
    return {left, qRound(glyphs.right()) - left};
}

int MeasuredLine::offsetAt(qreal x) const
{
    const int pixel = qFloor(x);
    const auto holds = [&](qsizetype offset) {
        const Span s = span(offset);
        return pixel >= s.left && pixel < s.left + s.width;
    };
    // The layout's nearest character or a neighbour, as a rule (the spans
    // are whole pixels); else any of what was laid out, which is what fits.
    const int nearest = layout_.lineAt(0).xToCursor(x, QTextLine::CursorOnCharacter);
    for (const int offset : {nearest, nearest - 1, nearest + 1}) {
        if (offset >= 0 && offset < measured() && holds(offset))
            return offset;
    }
    for (qsizetype offset = 0; offset < measured(); ++offset) {
        if (holds(offset))
            return static_cast<int>(offset);
    }
    return -1;
}

}  // namespace ui

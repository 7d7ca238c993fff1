// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/caret_place.h"

#include <QLineEdit>
#include <QTextLayout>

namespace ui {
namespace {

// The least x from which caretAt puts the caret past the first character.
template <typename CaretAt>
int firstPast(CaretAt caretAt, int limit)
{
    int x = 0;
    while (x < limit && caretAt(x) < 1)
        ++x;
    return x;
}

// On a field of its own, the caret at the start of a one-letter text, so
// the caret is at the text's left edge. A click moves the caret past the
// letter from the same distance to that edge in the field as in the letter
// laid out alone, which finds the edge, and so the padding, to the pixel.
int measuredPadding()
{
    QLineEdit probe(QStringLiteral("W"));
    probe.setLayoutDirection(Qt::LeftToRight);  // the letter at the left, whatever the desktop's language
    probe.resize(probe.sizeHint());
    probe.setCursorPosition(0);
    const QRect caret = probe.inputMethodQuery(Qt::ImCursorRectangle).toRect();

    QTextLayout alone(probe.text(), probe.font(), &probe);
    alone.beginLayout();
    const QTextLine line = alone.createLine();
    alone.endLayout();

    const int y = caret.center().y();
    const int inField = firstPast([&](int x) { return probe.cursorPositionAt(QPoint(x, y)); }, probe.width());
    const int inLetter = firstPast([&](int x) { return line.xToCursor(x); }, probe.width());
    return inField - inLetter - caret.left();
}

}  // namespace

QPoint caretPlace(const QLineEdit& field)
{
    // The padding is measured once, on the first call; the rectangle is
    // asked on every call, and for a long text that costs milliseconds.
    static const int padding = measuredPadding();
    return field.inputMethodQuery(Qt::ImCursorRectangle).toRect().topLeft() + QPoint(padding, 0);
}

}  // namespace ui

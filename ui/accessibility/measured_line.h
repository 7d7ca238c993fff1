// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Where the characters of a one-line text fall, laid out as a widget draws
// it, but only as far as a width: a million characters cost no more than
// the few that fit.
#pragma once

#include <QString>
#include <QStringView>
#include <QTextLayout>

#include <limits>

class QFont;
class QPaintDevice;

namespace ui {

class MeasuredLine {
public:
    // Lays out enough of text to cover width pixels (all of it for an
    // infinite width), in font on device.
    MeasuredLine(QStringView text, const QFont& font, const QPaintDevice* device,
                 qreal width = std::numeric_limits<qreal>::infinity());

    // How many characters were laid out, from the first: all of them when
    // they fit in the width; otherwise a run that reaches past it (64, or
    // twice as many as the last run that did not), so every character that
    // begins within the width and at most twice as many as needed.
    qsizetype measured() const { return layout_.text().size(); }
    // The x of the caret before the character at offset, 0 <= offset <=
    // measured(): its left edge in left-to-right text, its right edge in
    // right-to-left text.
    int x(qsizetype offset) const;
    // Where the character at offset, 0 <= offset < measured(), lies along
    // the line, from its left edge rightwards, whatever its direction.
    struct Span {
        int left, width;
    };
    Span span(qsizetype offset) const;
    // The character whose span holds x, or -1 (left of the line, right of
    // it, or past what was laid out).
    int offsetAt(qreal x) const;

private:
    QTextLayout layout_;
};

enum class Direction { Leftwards, Rightwards };

// How many characters, from position in direction, it takes to cover width
// pixels (all there are when they cover less), measured as MeasuredLine
// does: at most twice as many as needed.
qsizetype charactersCovering(QStringView text, qsizetype position, Direction direction, const QFont& font,
                             const QPaintDevice* device, qreal width);

}  // namespace ui

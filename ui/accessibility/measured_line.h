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

    // How many characters were laid out: every one that begins within the width.
    qsizetype measured() const { return layout_.text().size(); }
    // The x of the left edge of the character at offset, 0 <= offset <= measured().
    int x(qsizetype offset) const;
    // The character under x, or -1 left of the line and past what was laid out.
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

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/text_boundaries.h"

namespace ui {
namespace {

bool isBlank(QChar c)
{
    return c.isSpace();
}

bool breaksLine(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool breaksParagraph(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

bool endsSentence(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?';
}

// Whether a piece of the kind begins at position, 0 < position < length.
// Each test looks at the characters next to the position, except the
// sentence's, which looks back over the blanks before it: a scan over every
// position looks at each blank twice at most.
bool beginsAt(QStringView text, qsizetype position, QAccessible::TextBoundaryType boundary)
{
    const QChar before = text[position - 1];
    const QChar after = text[position];
    switch (boundary) {
    case QAccessible::CharBoundary:
        return !(before.isHighSurrogate() && after.isLowSurrogate());
    case QAccessible::WordBoundary:
        return isBlank(before) != isBlank(after);
    case QAccessible::SentenceBoundary: {
        if (!isBlank(before) || isBlank(after))
            return false;
        qsizetype last = position - 1;
        while (last > 0 && isBlank(text[last]))
            --last;
        return endsSentence(text[last]);
    }
    case QAccessible::LineBoundary:
        return breaksLine(before) && !(before == u'\r' && after == u'\n');
    case QAccessible::ParagraphBoundary:
        return breaksParagraph(before) && !(before == u'\r' && after == u'\n');
    case QAccessible::NoBoundary:
        return false;
    }
    return false;
}

// The piece that holds the character at position, 0 <= position < length.
TextRange pieceHolding(QStringView text, qsizetype position, QAccessible::TextBoundaryType boundary)
{
    qsizetype start = position;
    while (start > 0 && !beginsAt(text, start, boundary))
        --start;
    qsizetype end = position + 1;
    while (end < text.size() && !beginsAt(text, end, boundary))
        ++end;
    return {static_cast<int>(start), static_cast<int>(end)};
}

}  // namespace

TextRange textRange(QStringView text, int offset, QAccessible::TextBoundaryType boundary, TextSide side)
{
    const qsizetype length = text.size();
    if (offset < 0 || offset > length || length == 0)
        return {};
    // The end of the text belongs to the piece that ends there, but no
    // character is there.
    const bool atEnd = offset == length;
    const TextRange at = atEnd && boundary == QAccessible::CharBoundary ? TextRange{offset, offset}
                         : atEnd                                        ? pieceHolding(text, length - 1, boundary)
                                                                        : pieceHolding(text, offset, boundary);
    switch (side) {
    case TextSide::At:
        return at.start < at.end ? at : TextRange{};
    case TextSide::Before:
        return at.start > 0 ? pieceHolding(text, at.start - 1, boundary) : TextRange{};
    case TextSide::After:
        return at.end < length ? pieceHolding(text, at.end, boundary) : TextRange{};
    }
    return {};
}

}  // namespace ui

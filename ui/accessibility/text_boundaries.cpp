// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/text_boundaries.h"

#include <QTextBoundaryFinder>

#include <algorithm>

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
        return isCharacterBoundary(text, position);
    case QAccessible::WordBoundary:
        return isBlank(before) && !isBlank(after);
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
        break;
    }
    return false;  // the whole text is one piece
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

bool isCharacterBoundary(QStringView text, qsizetype position)
{
    if (position <= 0 || position >= text.size())
        return true;
    // Qt's grapheme clusters, by which the caret steps too. A cluster
    // depends only on the characters near it, so the finder looks at a
    // stretch around the position, never at the whole of a long text.
    constexpr qsizetype kReach = 32;
    const qsizetype from = std::max<qsizetype>(0, position - kReach);
    const qsizetype to = std::min(text.size(), position + kReach);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data() + from, to - from);
    finder.setPosition(position - from);
    return finder.isAtBoundary();
}

int wordMoveTarget(QStringView text, int caret, WordMove move)
{
    const int length = static_cast<int>(text.size());
    caret = std::clamp(caret, 0, length);
    if (move == WordMove::Backward)
        return caret == 0 ? 0 : textRange(text, caret - 1, QAccessible::WordBoundary, TextSide::At).start;
    return caret == length ? length : textRange(text, caret, QAccessible::WordBoundary, TextSide::At).end;
}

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

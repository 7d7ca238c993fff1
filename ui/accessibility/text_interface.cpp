// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/text_interface.h"

#include <algorithm>

#include "ui/accessibility/text_boundaries.h"

namespace ui {
namespace {

QString piece(const QString& text, TextRange range, int* startOffset, int* endOffset)
{
    *startOffset = range.start;
    *endOffset = range.end;
    return range.isEmpty() ? QString() : text.mid(range.start, range.end - range.start);
}

}  // namespace

QString TextReading::text(int startOffset, int endOffset) const
{
    const QString whole = content();
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, whole.size());
    const qsizetype end = std::clamp<qsizetype>(endOffset, start, whole.size());
    return whole.mid(start, end - start);
}

int TextReading::characterCount() const
{
    return static_cast<int>(content().size());
}

QString TextReading::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                      int* endOffset) const
{
    const QString whole = content();
    return piece(whole, textRange(whole, offset, boundaryType, TextSide::Before), startOffset, endOffset);
}

QString TextReading::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                  int* endOffset) const
{
    const QString whole = content();
    return piece(whole, textRange(whole, offset, boundaryType, TextSide::At), startOffset, endOffset);
}

QString TextReading::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                     int* endOffset) const
{
    const QString whole = content();
    return piece(whole, textRange(whole, offset, boundaryType, TextSide::After), startOffset, endOffset);
}

QString TextReading::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void StaticTextReading::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

}  // namespace ui

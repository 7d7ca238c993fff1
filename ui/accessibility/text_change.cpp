// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/text_change.h"

#include <algorithm>

#include "ui/accessibility/text_boundaries.h"

namespace ui {

TextChange textChange(const QString& before, const QString& after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    // Cut only between characters, in both texts: "x😀" to "x😁" replaces
    // the emoji, not the second half of its surrogate pair.
    while (head > 0 && !(isCharacterBoundary(before, head) && isCharacterBoundary(after, head)))
        --head;
    while (tail > 0 &&
           !(isCharacterBoundary(before, before.size() - tail) && isCharacterBoundary(after, after.size() - tail)))
        --tail;
    return {static_cast<int>(head), before.mid(head, before.size() - head - tail),
            after.mid(head, after.size() - head - tail)};
}

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// What changed between two versions of a text, as one replacement.
#pragma once

#include <QString>

namespace ui {

struct TextChange {
    int position;      // where the two first differ
    QString removed;   // what the first has there
    QString inserted;  // what the second has there instead
};

// The smallest replacement of whole characters (text_boundaries.h) that
// turns before into after: the text both begin with and the text both end
// with stay.
TextChange textChange(const QString& before, const QString& after);

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// What a paste or a drop brings into a coefficient field: the text the
// field shows, and never more than the program can hold.
#pragma once

#include <QString>

class QLineEdit;

namespace ui {

// The most characters a field holds. Qt's line edit lays out and shapes its
// whole text on every change and paint, about 100 bytes and a few hundred
// nanoseconds a character: a million costs some 100 MB and a quarter of a
// second a keystroke; ten million would cost a gigabyte and two seconds.
inline constexpr qsizetype kLongestFieldText = 1'000'000;

// The text as a line edit shows it: every character it draws as a blank
// (a line break, a tab, a NUL, any other C0 control character, U+2028 and
// U+2029) is a space. A number copied from a terminal or a spreadsheet
// cell ("2,5\n", "2\r\n", "-3\t\n") then ends in blanks, which the
// calculation reads as the field shows them; a NUL no longer cuts the
// text short where it reaches a screen reader.
QString asShown(QString text);

// A paste into the field (Ctrl+V, Shift+Insert, the context menu, the
// middle button's selection) and a drop from elsewhere insert the text as
// shown. One that would make the field longer than kLongestFieldText, or
// that the program has no memory for, is refused: the field is unchanged,
// and a message under it says why, which a screen reader hears.
void pasteAsShown(QLineEdit& field);

}  // namespace ui

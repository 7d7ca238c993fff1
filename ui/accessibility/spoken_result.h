// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The results block in words, as a screen reader says it.
#pragma once

#include <QString>

#include <span>

class QLabel;
class QWidget;

namespace ui {

// The results block as a sighted user reads it: every result label that is
// not blank, after the text of the label that names it, joined by commas:
// "Х1 = 2, Х2 = 1", or the message alone. Empty before any result.
QString spokenResult(std::span<QLabel* const> results);

// The same, of the result labels of window (the table's result rows).
QString spokenResultOf(const QWidget& window);

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Where characters, words, sentences, lines and paragraphs begin and end in
// a text, as assistive technology asks for them: the piece at an offset, the
// one before it and the one after it. Each request is answered in one pass
// over the text at most, whatever the text holds.
#pragma once

#include <QAccessible>
#include <QStringView>

namespace ui {

// The range [start, end) of one piece of a text, or {-1, -1}: no such piece
// (an offset outside 0..length, an empty text, nothing before the first
// piece or after the last).
struct TextRange {
    int start = -1;
    int end = -1;

    bool isEmpty() const { return start < 0; }
    bool operator==(const TextRange&) const = default;
};

enum class TextSide { Before, At, After };

// The pieces of each kind cut the text into consecutive ranges:
// - a character is what a user sees as one, a grapheme cluster: a letter
//   with its combining marks, a surrogate pair, never half of one (the
//   caret's own steps);
// - a word is a run of characters that are not blanks with the blanks that
//   follow it, from one word's start to the next one's, so "1 -1e-3" is
//   "1 " and "-1e-3" (blanks before the first word are a piece of their
//   own), as AT-SPI's word start boundary has it: Orca speaks a first move
//   by words as the word the caret started in, and says nothing if that
//   word ends before the caret's new place;
// - a sentence ends after the blanks that follow '.', '!' or '?' (a point
//   inside a number ends nothing);
// - a line ends after a line break, a paragraph after a paragraph break;
// - NoBoundary is the whole text.
// At offset == length the piece "at" it is the last one, except for a
// character: there is no character at the end.
TextRange textRange(QStringView text, int offset, QAccessible::TextBoundaryType boundary, TextSide side);

// Whether a character begins or ends at position, 0 <= position <= length:
// no cut there would split one.
bool isCharacterBoundary(QStringView text, qsizetype position);

enum class WordMove { Backward, Forward };

// Where the caret lands, moved from caret by one word, the words being the
// pieces above: backward at the start of the word before it, forward at the
// start of the next word, or at the text's end when none follows: the
// edges of the words the caret moves over.
int wordMoveTarget(QStringView text, int caret, WordMove move);

}  // namespace ui

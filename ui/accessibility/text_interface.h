// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The reading half of Qt's Text interface, shared by every text the window
// exposes: substrings, the pieces at and around an offset, and attributes.
#pragma once

#include <QAccessibleInterface>
#include <QString>

namespace ui {

class TextReading : public QAccessibleTextInterface {
public:
    // The whole text, as offsets count it.
    virtual QString content() const = 0;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;

    // Qt's own textAtOffset loops for ever in its scan for a boundary (Qt
    // 6.4 and 6.8): at the end of a text, and at a text that begins with a
    // character outside any word such as '-'. These three answer from the
    // window's own boundaries, one pass at most, so that the pieces before,
    // at and after an offset agree on what a word is.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;

    // One run of default attributes over the whole text, whatever the
    // offset. An empty run (what Qt's line edit gives) makes a screen reader
    // speak a field's value before its name, then again cut short.
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
};

// A text that is read, never edited or selected: no caret, no selection.
class StaticTextReading : public TextReading {
public:
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
};

}  // namespace ui

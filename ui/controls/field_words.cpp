// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/controls/field_words.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include "ui/accessibility/text_boundaries.h"

namespace ui {
namespace {

class TextWordMoves : public QObject {
public:
    explicit TextWordMoves(QLineEdit& field) : QObject(&field), field_(field) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &field_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // As QLineEdit does: in right-to-left text "next" is to the left.
        const bool leftToRight = field_.layoutDirection() == Qt::LeftToRight;
        const WordMove rightwards = leftToRight ? WordMove::Forward : WordMove::Backward;
        const WordMove leftwards = leftToRight ? WordMove::Backward : WordMove::Forward;
        if (key->matches(QKeySequence::MoveToNextWord))
            moveTo(target(rightwards), false);
        else if (key->matches(QKeySequence::MoveToPreviousWord))
            moveTo(target(leftwards), false);
        else if (key->matches(QKeySequence::SelectNextWord))
            moveTo(target(rightwards), true);
        else if (key->matches(QKeySequence::SelectPreviousWord))
            moveTo(target(leftwards), true);
        else if (key->matches(QKeySequence::DeleteEndOfWord))
            deleteTo(WordMove::Forward);
        else if (key->matches(QKeySequence::DeleteStartOfWord))
            deleteTo(WordMove::Backward);
        else
            return false;
        return true;
    }

private:
    int target(WordMove move) const { return wordMoveTarget(field_.text(), field_.cursorPosition(), move); }

    // With mark, the selection grows or shrinks from its anchor, the end
    // the caret is not at.
    void moveTo(int position, bool mark)
    {
        if (!mark) {
            field_.setCursorPosition(position);
            return;
        }
        const int caret = field_.cursorPosition();
        const int anchor = !field_.hasSelectedText()          ? caret
                           : caret == field_.selectionStart() ? field_.selectionEnd()
                                                              : field_.selectionStart();
        field_.setSelection(anchor, position - anchor);
    }

    // A selection is deleted whole, as by QLineEdit; otherwise up to the
    // word's edge, through the field's own editing (its undo, its signals).
    void deleteTo(WordMove move)
    {
        if (field_.isReadOnly())
            return;
        if (!field_.hasSelectedText())
            moveTo(target(move), true);
        if (field_.hasSelectedText())
            field_.del();
    }

    QLineEdit& field_;
};

}  // namespace

void moveByTextWords(QLineEdit& field)
{
    field.installEventFilter(new TextWordMoves(field));
}

}  // namespace ui

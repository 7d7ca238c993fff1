// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/field_accessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>

#include <algorithm>

#include "ui/accessibility/measured_line.h"
#include "ui/accessibility/text_interface.h"

namespace ui {
namespace {

class FieldAccessible : public QAccessibleWidget, public TextReading, public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return field()->text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            field()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !field()->isReadOnly();
        state.readOnly = field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString content() const override { return field()->text(); }

    // The one selection a field has, or an empty one at the caret.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        if (selectionIndex == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = field()->selectionEnd();
        } else {
            *startOffset = *endOffset = field()->cursorPosition();
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        const int start = clamped(startOffset);
        field()->setSelection(start, clamped(endOffset) - start);
    }

    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(clamped(position)); }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        setCursorPosition(endIndex);
        setCursorPosition(startIndex);
    }

    // The field scrolls its text: the caret, whose rectangle the field
    // gives, fixes where the laid-out line stands on the screen.
    QRect characterRect(int offset) const override
    {
        const QString shown = field()->displayText();
        if (offset < 0 || offset >= shown.size())
            return {};
        const MeasuredLine measured(shown, field()->font(), field());
        const Line line = place(measured);
        const int left = line.left + measured.x(offset);
        const QRect character =
            QRect(left, line.top, line.left + measured.x(offset + 1) - left, line.height).intersected(field()->rect());
        return character.isEmpty() ? QRect() : QRect(field()->mapToGlobal(character.topLeft()), character.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inField = field()->mapFromGlobal(point);
        const QString shown = field()->displayText();
        const MeasuredLine measured(shown, field()->font(), field());
        const Line line = place(measured);
        if (!field()->rect().contains(inField) || inField.y() < line.top || inField.y() >= line.top + line.height)
            return -1;
        return measured.offsetAt(inField.x() - line.left);
    }

    // Through the field's own editing, so its undo, signals and echo follow.
    void deleteText(int startOffset, int endOffset) override
    {
        const int start = clamped(startOffset);
        const int end = clamped(endOffset);
        if (start >= end)
            return;
        field()->setSelection(start, end - start);
        field()->del();
    }
    void insertText(int offset, const QString& text) override
    {
        field()->setCursorPosition(clamped(offset));
        field()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        const int start = clamped(startOffset);
        field()->setSelection(start, std::max(start, clamped(endOffset)) - start);
        field()->insert(text);
    }

private:
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
    int clamped(int offset) const { return std::clamp(offset, 0, static_cast<int>(field()->text().size())); }

    // Where the field's line of text stands, in its coordinates: the x of
    // offset 0 (left of the field once it scrolls), and the line's top and height.
    struct Line {
        int left, top, height;
    };
    Line place(const MeasuredLine& measured) const
    {
        // The caret's rectangle is centred on the caret (Qt pads it equally
        // on both sides).
        const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretX = qRound(QRectF(caret).center().x());
        const int left = caretX - measured.x(std::min<qsizetype>(field()->cursorPosition(), measured.measured()));
        return {left, caret.top(), field()->fontMetrics().height()};
    }
};

}  // namespace

QAccessibleInterface* createFieldAccessible(QLineEdit* field)
{
    return new FieldAccessible(field);
}

}  // namespace ui

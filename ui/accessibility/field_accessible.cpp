// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/field_accessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>

#include <algorithm>

#include "ui/accessibility/caret_place.h"
#include "ui/accessibility/measured_line.h"
#include "ui/accessibility/pass_cache.h"
#include "ui/accessibility/text_interface.h"

namespace ui {
namespace {

// The part of a field's text that it shows, laid out: the field scrolls
// its text, so only the characters between its edges (and the caret) are
// measured, however long the text.
class ShownLine {
public:
    explicit ShownLine(const QLineEdit& field) : ShownLine(field, shownRange(field)) {}

    // In the field's coordinates; empty for a character out of sight.
    QRect characterRect(int offset) const
    {
        if (offset < first_ || offset >= first_ + measured_.measured())
            return {};
        const MeasuredLine::Span span = measured_.span(offset - first_);
        return {left_ + span.left, top_, span.width, height_};
    }

    int offsetAt(const QPoint& inField) const
    {
        if (inField.y() < top_ || inField.y() >= top_ + height_)
            return -1;
        const int offset = measured_.offsetAt(inField.x() - left_);
        return offset < 0 ? -1 : static_cast<int>(first_) + offset;
    }

private:
    struct Range {
        QString text;  // what is laid out
        int first, caret;
        QPoint caretPlace;  // where the field draws the caret
    };

    // The field keeps its caret in sight, so what it shows lies within
    // its width of the caret, on either side.
    static Range shownRange(const QLineEdit& field)
    {
        const QString text = field.displayText();
        const qsizetype caret = std::min<qsizetype>(field.cursorPosition(), text.size());
        const auto covering = [&](Direction direction) {
            return charactersCovering(text, caret, direction, field.font(), &field, field.width()) + 1;
        };
        const qsizetype first = std::max<qsizetype>(0, caret - covering(Direction::Leftwards));
        const qsizetype last = std::min(text.size(), caret + covering(Direction::Rightwards));
        return {text.mid(first, last - first), static_cast<int>(first), static_cast<int>(caret), caretPlace(field)};
    }

    ShownLine(const QLineEdit& field, const Range& range)
        : first_(range.first), measured_(range.text, field.font(), &field),
          left_(range.caretPlace.x() - measured_.x(range.caret - first_)), top_(range.caretPlace.y()),
          height_(field.fontMetrics().height())
    {
    }

    int first_;  // the offset of the first character laid out
    MeasuredLine measured_;
    int left_;  // the x of that character's left edge
    int top_, height_;
};

class FieldAccessible : public QAccessibleWidget, public TextReading, public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    // The Text interface's text by offsets, which this class's text by kind
    // would hide.
    using TextReading::text;

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return field()->text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        // Only the value can be set, as in Qt's own fields.
        if (t == QAccessible::Value)
            field()->setText(text);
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
    // The field scrolls only as it paints: it paints with its caret at the
    // end, then takes the caret back to the start, which is then in sight,
    // and so is as much of the substring as fits.
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        setCursorPosition(endIndex);
        field()->repaint();
        setCursorPosition(startIndex);
    }

    // What the field shows of the character, in screen coordinates.
    QRect characterRect(int offset) const override
    {
        const QRect character = shown().characterRect(offset).intersected(field()->rect());
        return character.isEmpty() ? QRect() : QRect(field()->mapToGlobal(character.topLeft()), character.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inField = field()->mapFromGlobal(point);
        return field()->rect().contains(inField) ? shown().offsetAt(inField) : -1;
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

    const ShownLine& shown() const
    {
        const LineShape shape{.text = field()->displayText(),
                              .font = field()->font(),
                              .scale = field()->devicePixelRatioF(),
                              .size = field()->size(),
                              .caret = field()->cursorPosition()};
        return shown_.get(shape, [this](std::optional<ShownLine>& line) { line.emplace(*field()); });
    }

    PassCache<ShownLine, LineShape> shown_;
    int clamped(int offset) const { return std::clamp(offset, 0, static_cast<int>(field()->text().size())); }
};

}  // namespace

QAccessibleInterface* createFieldAccessible(QLineEdit* field)
{
    return new FieldAccessible(field);
}

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/label_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

namespace ui {
namespace {

class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !hasOwnName())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            if (QAccessibleInterface* named = QAccessible::queryAccessibleInterface(label()->buddy()))
                relations.append({named, QAccessible::Labelled});
        }
        return relations;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && !hasOwnName())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // A label is read, never edited or selected: no caret, no selection.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

    QString text(int startOffset, int endOffset) const override
    {
        return label()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(label()->text().size()); }

    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // In screen coordinates, what the label shows of the character: its
    // text is one line, aligned as QLabel aligns it and cut at its edges.
    QRect characterRect(int offset) const override
    {
        const QString text = label()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics = label()->fontMetrics();
        const QRect line = lineRect();
        const QRect character = QRect(line.left() + metrics.horizontalAdvance(text.left(offset)), line.top(),
                                      metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height())
                                    .intersected(label()->rect());
        return character.isEmpty() ? QRect() : QRect(label()->mapToGlobal(character.topLeft()), character.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point))
                return offset;
        }
        return -1;
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    bool hasOwnName() const { return !widget()->accessibleName().isEmpty(); }

    // The rectangle of the label's text, in the label's coordinates.
    QRect lineRect() const
    {
        const QLabel* l = label();
        const int margin = l->margin();
        const QRect area = l->contentsRect().adjusted(margin, margin, -margin, -margin);
        return l->style()->itemTextRect(l->fontMetrics(), area,
                                        QStyle::visualAlignment(Qt::LeftToRight, l->alignment()), l->isEnabled(),
                                        l->text());
    }
};

}  // namespace

QAccessibleInterface* createLabelAccessible(QLabel* label)
{
    return new LabelAccessible(label);
}

}  // namespace ui

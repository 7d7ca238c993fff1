// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/label_accessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QStyle>

#include "ui/accessibility/equation_line.h"
#include "ui/accessibility/measured_line.h"
#include "ui/accessibility/text_interface.h"

namespace ui {
namespace {

class LabelAccessible : public QAccessibleWidget, public StaticTextReading {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.invisible |= isEquationPart(*label());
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

    QString content() const override { return label()->text(); }

    // In screen coordinates, what the label shows of the character: its
    // text is one line, aligned as QLabel aligns it and cut at its edges.
    // Only what fits is measured.
    QRect characterRect(int offset) const override
    {
        const QString text = label()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QRect line = lineRect(text);
        const MeasuredLine measured = measure(text, line);
        if (offset >= measured.measured())  // begins past the label's right edge
            return {};
        const int left = measured.x(offset);
        const QRect character =
            QRect(line.left() + left, line.top(), measured.x(offset + 1) - left, label()->fontMetrics().height())
                .intersected(label()->rect());
        return character.isEmpty() ? QRect() : QRect(label()->mapToGlobal(character.topLeft()), character.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inLabel = label()->mapFromGlobal(point);
        const QString text = label()->text();
        const QRect line = lineRect(text);
        if (!label()->rect().contains(inLabel) || inLabel.y() < line.top() ||
            inLabel.y() >= line.top() + label()->fontMetrics().height())
            return -1;
        return measure(text, line).offsetAt(inLabel.x() - line.left());
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    bool hasOwnName() const { return !widget()->accessibleName().isEmpty(); }

    // Where the line of text begins, in the label's coordinates. Top-left
    // text needs no measuring; text placed by its size is measured whole.
    QRect lineRect(const QString& text) const
    {
        const QLabel* l = label();
        const int margin = l->margin();
        const QRect area = l->contentsRect().adjusted(margin, margin, -margin, -margin);
        const Qt::Alignment alignment = QStyle::visualAlignment(Qt::LeftToRight, l->alignment());
        if ((alignment & Qt::AlignLeft) && (alignment & Qt::AlignTop))
            return area;
        return l->style()->itemTextRect(l->fontMetrics(), area, alignment, l->isEnabled(), text);
    }

    // The characters as far as the label's right edge, from the line's left.
    MeasuredLine measure(const QString& text, const QRect& line) const
    {
        return MeasuredLine(text, label()->font(), label(), label()->width() - line.left());
    }
};

}  // namespace

QAccessibleInterface* createLabelAccessible(QLabel* label)
{
    return new LabelAccessible(label);
}

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/label_accessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QStyle>

#include "ui/accessibility/equation_line.h"
#include "ui/accessibility/measured_line.h"
#include "ui/accessibility/pass_cache.h"
#include "ui/accessibility/text_interface.h"
#include "ui/accessibility/label_text.h"

namespace ui {
namespace {

class LabelAccessible : public QAccessibleWidget, public StaticTextReading {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        const EquationLine* line = label()->parentWidget() ? equationLineOf(*label()->parentWidget()) : nullptr;
        state.invisible |= line && line->holds(*label());
        return state;
    }

    using TextReading::text;  // by offsets, which text by kind would hide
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
        if (offset < 0 || offset >= label()->text().size())
            return {};
        const Line& line = this->line();
        if (offset >= line.measured.measured())  // begins past the label's right edge
            return {};
        const MeasuredLine::Span span = line.measured.span(offset);
        const QRect character =
            QRect(line.rect.left() + span.left, line.rect.top(), span.width, label()->fontMetrics().height())
                .intersected(label()->rect());
        return character.isEmpty() ? QRect() : QRect(label()->mapToGlobal(character.topLeft()), character.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inLabel = label()->mapFromGlobal(point);
        if (!label()->rect().contains(inLabel))
            return -1;
        const Line& line = this->line();
        if (inLabel.y() < line.rect.top() || inLabel.y() >= line.rect.top() + label()->fontMetrics().height())
            return -1;
        return line.measured.offsetAt(inLabel.x() - line.rect.left());
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    bool hasOwnName() const { return !widget()->accessibleName().isEmpty(); }

    // The label's line of text: where it begins, in the label's
    // coordinates, and its characters as far as the label's right edge.
    // Top-left text needs no measuring to place; text placed by its size
    // is measured whole.
    struct Line {
        Line(const QLabel& label, const QString& text) : rect(placed(label, text)), measured(measure(label, text, rect))
        {
        }
        static QRect placed(const QLabel& label, const QString& text)
        {
            const LabelTextPlace place = labelTextPlace(label, text);
            if ((place.alignment & Qt::AlignLeft) && (place.alignment & Qt::AlignTop))
                return place.area;
            return label.style()->itemTextRect(label.fontMetrics(), place.area,
                                               static_cast<int>(place.alignment.toInt()), label.isEnabled(), text);
        }
        static MeasuredLine measure(const QLabel& label, const QString& text, const QRect& rect)
        {
            return MeasuredLine(text, label.font(), &label, label.width() - rect.left());
        }

        QRect rect;
        MeasuredLine measured;
    };

    const Line& line() const
    {
        const QString text = label()->text();
        const LineShape shape{.text = text,
                              .font = label()->font(),
                              .scale = label()->devicePixelRatioF(),
                              .size = label()->size(),
                              .caret = {}};  // a label has none
        return line_.get(shape, [&](std::optional<Line>& line) { line.emplace(*label(), text); });
    }

    PassCache<Line, LineShape> line_;
};

}  // namespace

QAccessibleInterface* createLabelAccessible(QLabel* label)
{
    return new LabelAccessible(label);
}

}  // namespace ui

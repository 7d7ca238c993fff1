// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/equation_line.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>

#include <algorithm>

#include "ui/accessibility/leaf_accessible.h"
#include "ui/accessibility/text_change.h"
#include "ui/accessibility/text_interface.h"

namespace ui {
namespace {

QString spokenPart(const QLabel& label)
{
    const QString name = label.accessibleName();
    return name.isEmpty() ? label.text() : name;
}

QRect onScreen(const QWidget& widget)
{
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

// A child of the window, listed among its controls.
class EquationAccessible : public LeafAccessible, public StaticTextReading {
public:
    explicit EquationAccessible(EquationLine* line) : LeafAccessible(line) {}

    QAccessible::Role role() const override { return QAccessible::StaticText; }
    // The Text interface's text by offsets, which this class's text by kind
    // would hide.
    using TextReading::text;
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? line()->text() : QString(); }
    QRect rect() const override { return line()->rect(); }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return LeafAccessible::interface_cast(type);
    }

    QString content() const override { return line()->text(); }

    // A character of a label's text is where that label draws it; a
    // character of a name is anywhere on its label; a blank between parts
    // is nowhere.
    QRect characterRect(int offset) const override
    {
        for (const EquationLine::Part& part : line()->parts()) {
            if (offset < part.start || offset >= part.start + part.length)
                continue;
            if (!part.readsText)
                return onScreen(*part.label);
            return QAccessible::queryAccessibleInterface(part.label)
                ->textInterface()
                ->characterRect(offset - part.start);
        }
        return {};
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        for (const EquationLine::Part& part : line()->parts()) {
            if (!onScreen(*part.label).contains(point))
                continue;
            if (!part.readsText)
                return part.start;
            const int offset = QAccessible::queryAccessibleInterface(part.label)->textInterface()->offsetAtPoint(point);
            if (offset >= 0)
                return part.start + offset;
        }
        return -1;
    }

private:
    EquationLine* line() const { return static_cast<EquationLine*>(object()); }
};

}  // namespace

EquationLine::EquationLine(std::span<QLabel* const> parts, QWidget* window)
    : QObject(window), labels_(parts.begin(), parts.end())
{
    if (QAccessible::isActive())
        told_ = text();
}

std::vector<EquationLine::Part> EquationLine::parts() const
{
    std::vector<Part> parts;
    int offset = 0;
    for (QLabel* label : labels_) {
        const bool readsText = label->accessibleName().isEmpty();
        const int length = static_cast<int>(readsText ? label->text().size() : label->accessibleName().size());
        if (length == 0)
            continue;
        if (!parts.empty())
            ++offset;  // the blank between parts
        parts.push_back({label, offset, length, readsText});
        offset += length;
    }
    return parts;
}

QString EquationLine::text() const
{
    QString text;
    for (const Part& part : parts()) {
        if (!text.isEmpty())
            text += u' ';
        text += spokenPart(*part.label);
    }
    return text;
}

QRect EquationLine::rect() const
{
    QRect united;
    for (const QLabel* label : labels_)
        united |= onScreen(*label);
    return united;
}

void EquationLine::partChanged()
{
    // With nobody listening, keeping the text would cost a copy a keystroke.
    if (!QAccessible::isActive()) {
        told_.reset();
        return;
    }
    const QString now = text();
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    if (told_) {
        const TextChange change = textChange(*told_, now);
        QAccessibleTextUpdateEvent updated(this, change.position, change.removed, change.inserted);
        QAccessible::updateAccessibility(&updated);
    }
    told_ = now;
}

bool EquationLine::holds(const QWidget& control) const
{
    return std::find(labels_.begin(), labels_.end(), &control) != labels_.end();
}

EquationLine* equationLineOf(const QWidget& window)
{
    return window.findChild<EquationLine*>(QString(), Qt::FindDirectChildrenOnly);
}

QAccessibleInterface* createEquationAccessible(EquationLine* line)
{
    return new EquationAccessible(line);
}

}  // namespace ui

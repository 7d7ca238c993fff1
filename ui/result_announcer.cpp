// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/result_announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QLabel>
#include <QStringList>

namespace ui {
namespace {

class AnnouncerAccessible : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(ResultAnnouncer* announcer) : QAccessibleObject(announcer) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? announcer()->text() : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !announcer()->isShown();
        return state;
    }

    // A child of the window for the screen reader to find its application
    // and window by, though the window lists only its controls.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    ResultAnnouncer* announcer() const { return static_cast<ResultAnnouncer*>(object()); }
};

// The label whose buddy the control is: the one that names it on screen.
QLabel* namingLabel(const QWidget& control)
{
    for (QLabel* label : control.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == &control)
            return label;
    }
    return nullptr;
}

}  // namespace

ResultAnnouncer::ResultAnnouncer(QObject* parent) : QObject(parent) {}

void ResultAnnouncer::announce(const QString& text)
{
    if (shown_)
        setShown(false);
    text_ = text;
    setShown(true);
}

void ResultAnnouncer::setShown(bool shown)
{
    shown_ = shown;
    QAccessibleEvent event(this, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}

QString spokenResult(std::span<QLabel* const> results)
{
    QStringList parts;
    for (const QLabel* result : results) {
        const QString value = result->text().trimmed();
        if (value.isEmpty())
            continue;
        const QLabel* name = namingLabel(*result);
        parts.append(name ? name->text() + u' ' + value : value);
    }
    return parts.join(QStringLiteral(", "));
}

QAccessibleInterface* createAnnouncerAccessible(ResultAnnouncer* announcer)
{
    return new AnnouncerAccessible(announcer);
}

}  // namespace ui

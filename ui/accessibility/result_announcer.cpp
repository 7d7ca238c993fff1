// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/result_announcer.h"

#include <QAccessible>

#include "ui/accessibility/leaf_accessible.h"

namespace ui {
namespace {

// A child of the window for the screen reader to find its application and
// window by, though the window lists only its controls.
class AnnouncerAccessible : public LeafAccessible {
public:
    explicit AnnouncerAccessible(ResultAnnouncer* announcer) : LeafAccessible(announcer) {}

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

private:
    ResultAnnouncer* announcer() const { return static_cast<ResultAnnouncer*>(object()); }
};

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

QAccessibleInterface* createAnnouncerAccessible(ResultAnnouncer* announcer)
{
    return new AnnouncerAccessible(announcer);
}

}  // namespace ui

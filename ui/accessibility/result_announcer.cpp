// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/result_announcer.h"

#include <QAccessible>
#include <QAccessibleObject>

#include "ui/accessibility/leaf_accessible.h"

namespace ui {
namespace {

// A child of the window for the screen reader to find its application and
// window by, though the window lists only its controls.
class AnnouncerAccessible : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(ResultAnnouncer* announcer) : QAccessibleObject(announcer) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text) const override { return {}; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !announcer()->isShown();
        return state;
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? textOf() : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child == textOf() ? 0 : -1;
    }

private:
    ResultAnnouncer* announcer() const { return static_cast<ResultAnnouncer*>(object()); }
    QAccessibleInterface* textOf() const
    {
        return QAccessible::queryAccessibleInterface(announcer()->textObject());
    }
};

class AnnouncedTextAccessible : public LeafAccessible {
public:
    explicit AnnouncedTextAccessible(AnnouncedText* text) : LeafAccessible(text) {}

    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? announcer().text() : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !announcer().isShown();
        return state;
    }

private:
    const ResultAnnouncer& announcer() const { return static_cast<AnnouncedText*>(object())->announcer(); }
};

}  // namespace

ResultAnnouncer::ResultAnnouncer(QObject* parent) : QObject(parent), textObject_(new AnnouncedText(this)) {}

AnnouncedText::AnnouncedText(ResultAnnouncer* announcer) : QObject(announcer) {}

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

QAccessibleInterface* createAnnouncedTextAccessible(AnnouncedText* text)
{
    return new AnnouncedTextAccessible(text);
}

}  // namespace ui

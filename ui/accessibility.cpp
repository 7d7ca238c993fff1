// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include "ui/label_accessible.h"
#include "ui/main_window.h"
#include "ui/result_announcer.h"

namespace ui {
namespace {

// Qt asks for each class of an object's class chain in turn, most derived
// first; nullptr leaves the class to Qt's own interfaces.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (className == u"ui::MainWindow")  // Qt's plain QWidget is a "filler", which Orca barely reads
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == u"ui::ResultAnnouncer")
        return createAnnouncerAccessible(static_cast<ResultAnnouncer*>(object));
    if (className == u"QLabel" && qobject_cast<MainWindow*>(object->parent()))
        return createLabelAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    QAccessible::installFactory(accessibleFor);
}

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/factory.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/accessibility/button_accessible.h"
#include "ui/accessibility/equation_line.h"
#include "ui/accessibility/field_accessible.h"
#include "ui/accessibility/label_accessible.h"
#if !KORNEMER_QT_ANNOUNCES
#include "ui/accessibility/result_announcer.h"
#endif
#include "ui/accessibility/window_accessible.h"

namespace ui {
namespace {

// Qt asks for each class of an object's class chain in turn, most derived
// first; nullptr leaves the class to Qt's own interfaces. Controls are the
// window's when their parent is. The window is known by its class name, so
// that this layer needs nothing from the window it serves.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (className == u"ui::MainWindow")
        return createWindowAccessible(static_cast<QWidget*>(object));
    if (className == u"ui::EquationLine")
        return createEquationAccessible(static_cast<EquationLine*>(object));
#if !KORNEMER_QT_ANNOUNCES
    if (className == u"ui::ResultAnnouncer")
        return createAnnouncerAccessible(static_cast<ResultAnnouncer*>(object));
    if (className == u"ui::AnnouncedText")
        return createAnnouncedTextAccessible(static_cast<AnnouncedText*>(object));
#endif
    if (!object->parent() || !object->parent()->inherits("ui::MainWindow"))
        return nullptr;
    if (className == u"QLabel")
        return createLabelAccessible(static_cast<QLabel*>(object));
    if (className == u"QLineEdit")
        return createFieldAccessible(static_cast<QLineEdit*>(object));
    if (className == u"QPushButton")
        return createButtonAccessible(static_cast<QPushButton*>(object));
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    QAccessible::installFactory(accessibleFor);
}

}  // namespace ui

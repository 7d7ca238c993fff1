// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/announce.h"

#include <QAccessible>
#include <QWidget>

#if !KORNEMER_QT_ANNOUNCES
#include "ui/accessibility/result_announcer.h"
#endif

namespace ui {

void announce(QWidget& window, const QString& text)
{
#if KORNEMER_QT_ANNOUNCES
    QAccessibleAnnouncementEvent event(&window, text);
    QAccessible::updateAccessibility(&event);
#else
    auto* notification = window.findChild<ResultAnnouncer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!notification)
        notification = new ResultAnnouncer(&window);
    notification->announce(text);
#endif
}

}  // namespace ui

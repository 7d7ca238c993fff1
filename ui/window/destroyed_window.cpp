// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/window/destroyed_window.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <xcb/xproto.h>

namespace ui {
namespace {

class DestroyedElsewhere : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) == XCB_DESTROY_NOTIFY)
            destroyed(*static_cast<const xcb_destroy_notify_event_t*>(message));
        return false;
    }

private:
    static void destroyed(const xcb_destroy_notify_event_t& event)
    {
        // Qt destroys a window of its own only once the widget has let go
        // of it, so a window a widget still holds is one another client
        // destroyed.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->internalWinId() != event.window)
                continue;
            // Once Qt has handled the events read with this one.
            QMetaObject::invokeMethod(
                window,
                [window = QPointer<QWidget>(window)] {
                    const QWidget* modal = QApplication::activeModalWidget();
                    if (window && (modal == nullptr || modal == window))
                        window->close();
                },
                Qt::QueuedConnection);
            return;
        }
    }
};

}  // namespace

void closeWindowsDestroyedElsewhere()
{
    static DestroyedElsewhere filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/field_focus.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace ui {
namespace {

bool selectsOnFocus(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

// Events by which the user acts on the field: each acts on the selection
// that the Tab before it made, as if the field had selected at once.
bool isUsersInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::DragEnter:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

class SelectAfterFocus : public QObject {
public:
    explicit SelectAfterFocus(QLineEdit& field) : QObject(&field), field_(field) {}

protected:
    // The focus comes in for another reason, so the field does all it does
    // on focus but select; the selection follows once the event that
    // brought the focus (and Qt's word of it) is done: from a zero timer
    // when the field is idle, or before the first of the user's input to
    // reach it, whichever comes first. Keys typed ahead of a busy window
    // are already queued behind the Tab and run before any timer; each of
    // them must meet the selection that Tab made, never be selected and
    // replaced by the key after it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &field_)
            return false;
        if (event->type() == QEvent::FocusOut) {
            pending_ = false;
            return false;
        }
        if (isUsersInput(*event)) {
            selectIfPending();
            return false;
        }
        if (event->type() != QEvent::FocusIn || !selectsOnFocus(static_cast<QFocusEvent*>(event)->reason()))
            return false;
        const bool select = !field_.hasSelectedText();
        QFocusEvent unselecting(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(&field_, &unselecting);
        if (select) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] { selectIfPending(); });
        }
        return true;
    }

private:
    void selectIfPending()
    {
        if (!pending_)
            return;
        pending_ = false;
        if (field_.hasFocus())
            field_.selectAll();
    }

    QLineEdit& field_;
    bool pending_ = false;  // a selection owed to the last Tab, not yet made
};

}  // namespace

void selectAfterFocusIsTold(QLineEdit& field)
{
    field.installEventFilter(new SelectAfterFocus(field));
}

}  // namespace ui

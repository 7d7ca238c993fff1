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

class SelectAfterFocus : public QObject {
public:
    explicit SelectAfterFocus(QLineEdit& field) : QObject(&field), field_(field) {}

protected:
    // The focus comes in for another reason, so the field does all it does
    // on focus but select; the selection follows once the event that
    // brought the focus (and Qt's word of it) is done.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &field_ || event->type() != QEvent::FocusIn ||
            !selectsOnFocus(static_cast<QFocusEvent*>(event)->reason()))
            return false;
        const bool select = !field_.hasSelectedText();
        QFocusEvent unselecting(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(&field_, &unselecting);
        if (select) {
            QTimer::singleShot(0, &field_, [&field = field_] {
                if (field.hasFocus())
                    field.selectAll();
            });
        }
        return true;
    }

private:
    QLineEdit& field_;
};

}  // namespace

void selectAfterFocusIsTold(QLineEdit& field)
{
    field.installEventFilter(new SelectAfterFocus(field));
}

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/accessibility/button_accessible.h"

#include <QAccessibleWidget>
#include <QPushButton>

#include "ui/accessibility/spoken_result.h"

namespace ui {
namespace {

class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QPushButton* button) : QAccessibleWidget(button, QAccessible::PushButton)
    {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return widget()->accessibleName().isEmpty() ? button()->text() : widget()->accessibleName();
        case QAccessible::Description:
            return spokenResultOf(*widget()->window());
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.defaultButton = button()->isDefault();
        return state;
    }

    // A disabled button cannot be pressed.
    QStringList actionNames() const override
    {
        const QStringList own = widget()->isEnabled() ? QStringList{pressAction()} : QStringList();
        return own + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
};

}  // namespace

QAccessibleInterface* createButtonAccessible(QPushButton* button)
{
    return new ButtonAccessible(button);
}

void describeAfresh(QPushButton& button)
{
    if (!button.hasFocus())
        return;  // it is read afresh when it takes the focus
    QAccessibleEvent focus(&button, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace ui

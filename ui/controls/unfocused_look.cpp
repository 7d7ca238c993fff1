// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/controls/unfocused_look.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

namespace ui {
namespace {

// What the control's own paint event hands its style, without the focus.
// No widget goes with it: a style that animates a widget's focus (as
// adwaita-qt does) would otherwise paint the control's focus after all.
void paintUnfocused(const QWidget& control, QStyle::State extra, QPainter& painter)
{
    // Each branch fills a style option from the control's public getters, since the style gets no
    // widget to ask. An unhandled kind of control paints nothing.
    QStyle* style = control.style();
    if (const auto* field = qobject_cast<const QLineEdit*>(&control)) {
        QStyleOptionFrame panel;
        panel.initFrom(field);
        panel.rect = field->contentsRect();
        // A frameless field passes width 0.
        panel.lineWidth = field->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, field) : 0;
        panel.midLineWidth = 0;
        panel.state |= QStyle::State_Sunken;
        if (field->isReadOnly())
            panel.state |= QStyle::State_ReadOnly;
        panel.features = QStyleOptionFrame::None;
        // initFrom() copies the control's real focus into the state, so the flag is cleared after
        // it; extra is added last.
        panel.state = (panel.state & ~QStyle::State_HasFocus) | extra;
        style->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, nullptr);
    } else if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.features = QStyleOptionButton::None;
        if (button->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (button->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        // Down gives sunken, even for a flat button; a flat one at rest is neither sunken nor
        // raised.
        option.state |= button->isDown() ? QStyle::State_Sunken
                                         : (button->isFlat() ? QStyle::State_None : QStyle::State_Raised);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        option.state = (option.state & ~QStyle::State_HasFocus) | extra;
        style->drawControl(QStyle::CE_PushButton, &option, &painter, nullptr);
    }
}

}  // namespace

std::vector<QImage> unfocusedLooks(const QWidget& control)
{
    // Keep these kinds in step with paintUnfocused(): one it does not draw would yield images of
    // bare background.
    if (!qobject_cast<const QLineEdit*>(&control) && !qobject_cast<const QPushButton*>(&control))
        return {};
    const QWidget* window = control.parentWidget() ? control.parentWidget() : &control;
    const qreal ratio = control.devicePixelRatioF();
    std::vector<QImage> looks;
    for (const QStyle::State extra : {QStyle::State_None, QStyle::State_MouseOver}) {
        // A 100 by 30 control at ratio 2 gets 200 by 60 pixels. With the ratio set on the image,
        // the painter still works in the control's own coordinates, so the option's rectangles
        // need no scaling.
        QImage look(control.size() * ratio, QImage::Format_RGB32);
        look.setDevicePixelRatio(ratio);
        // A new QImage is uninitialised, so the fill must come before painting.
        look.fill(window->palette().color(window->backgroundRole()));  // what a rounded frame leaves in its corners
        QPainter painter(&look);
        paintUnfocused(control, extra, painter);
        // Copying a QImage that is still being painted on makes a deep copy; ending first lets the
        // vector's copy share the pixels.
        painter.end();
        looks.push_back(look);
    }
    return looks;
}

}  // namespace ui

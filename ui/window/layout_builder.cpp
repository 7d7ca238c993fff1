// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/window/layout_builder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <vector>

#include "ui/accessibility/field_focus.h"
#include "ui/controls/alert_strip.h"
#include "ui/controls/button_keys.h"
#include "ui/layout/control_font.h"
#include "ui/controls/field_words.h"
#include "ui/controls/focus_ring.h"
#include "ui/layout/layout_table.h"
#include "ui/controls/long_text.h"
#include "ui/controls/pasted_text.h"
#include "ui/controls/typed_ahead.h"
#include "ui/layout/twips.h"

namespace ui {
namespace {

QLineEdit* createField(const ControlRow& row, QWidget& window)
{
    auto* field = new QLineEdit(QString::fromUtf8(row.text), &window);
    field->setMaxLength(std::numeric_limits<int>::max());  // no limit, unlike Qt's 32767
    field->setAlignment(row.alignment);
    selectAfterFocusIsTold(*field);
    moveByTextWords(*field);
    pasteAsShown(*field);
    gatherTypedAhead(*field);  // last, so that it sees each event first
    return field;
}

QLabel* createLabel(const ControlRow& row, QWidget& window)
{
    auto* label = new QLabel(&window);
    label->setTextFormat(Qt::PlainText);  // typed text is never markup, links or access keys
    label->setWordWrap(false);
    label->setAlignment(row.alignment);
    label->setText(QString::fromUtf8(row.text));
    if (row.paint == Paint::Alert)
        paintAsAlert(*label);
    return label;
}

QPushButton* createButton(const ControlRow& row, QWidget& window)
{
    auto* button = new QPushButton(QString::fromUtf8(row.text), &window);
    // Outside a dialog a button is never a default one, so Enter in a field
    // presses nothing; Space or Enter on the focused button presses it, once
    // a keystroke.
    pressOnKeys(*button);
    return button;
}

// Puts a control in the first free place of its role; countRole sized the
// places, so there is always one.
template <typename Control, std::size_t Places>
void fileInto(std::array<Control*, Places>& places, Control* control)
{
    *std::find(places.begin(), places.end(), nullptr) = control;
}

// Creates the row's control and, when it has a role, files it in its place.
QWidget* createControl(const ControlRow& row, QWidget& window, WindowControls& controls)
{
    switch (row.kind) {
    case ControlKind::Field: {
        QLineEdit* field = createField(row, window);
        if (row.role == Role::Coefficient)
            fileInto(controls.coefficients, field);
        return field;
    }
    case ControlKind::Label: {
        QLabel* label = createLabel(row, window);
        if (row.role == Role::Echo)
            fileInto(controls.echoes, label);
        else if (row.role == Role::Result)
            fileInto(controls.results, label);
        if (row.inEquation)
            fileInto(controls.equation, label);
        return label;
    }
    case ControlKind::Button: {
        QPushButton* button = createButton(row, window);
        if (row.role == Role::Calculate)
            controls.calculate = button;
        return button;
    }
    }
    return nullptr;
}

}  // namespace

WindowControls buildLayout(QWidget& window)
{
    const qreal dpi = window.screen()->logicalDotsPerInch();
    window.setFixedSize(twipsToPixels(kClientWidthTwips, dpi), twipsToPixels(kClientHeightTwips, dpi));

    WindowControls controls;
    std::array<QWidget*, kLayout.size()> created{};
    std::vector<std::pair<int, QWidget*>> focusChain;
    for (std::size_t i = 0; i < kLayout.size(); ++i) {
        const ControlRow& row = kLayout[i];
        QWidget* control = created[i] = createControl(row, window, controls);
        control->setObjectName(QString::fromLatin1(row.name));
        control->setFont(controlFont(row.points, row.bold));
        control->setGeometry(twipsToPixels(QRect(row.left, row.top, row.width, row.height), dpi));
        if (row.accessibleName)
            control->setAccessibleName(QString::fromUtf8(row.accessibleName));
        if (row.accessibleDescription)
            control->setAccessibleDescription(QString::fromUtf8(row.accessibleDescription));
        if (control->focusPolicy() != Qt::NoFocus) {
            drawFocusRing(*control);
            focusChain.emplace_back(row.tabIndex, control);
        }
    }
    // A label's buddy is what it names to assistive technology (Qt's
    // label-for and labelled-by relations). The texts hold no '&', so no
    // label gains a shortcut.
    for (std::size_t i = 0; i < kLayout.size(); ++i) {
        if (kLayout[i].labelFor)
            static_cast<QLabel*>(created[i])->setBuddy(created[rowOf(kLayout[i].labelFor)]);
    }
    steadyCursorForLongTexts(controls.coefficients, &window);
    std::sort(focusChain.begin(), focusChain.end());
    for (std::size_t i = 1; i < focusChain.size(); ++i)
        QWidget::setTabOrder(focusChain[i - 1].second, focusChain[i].second);
    return controls;
}

}  // namespace ui

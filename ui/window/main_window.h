// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The window f: three coefficient fields, the equation line that echoes
// them, the button "Вычислить" and the roots block.
#pragma once

#include <QWidget>

#include "ui/window/layout_builder.h"

namespace ui {

class EquationLine;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

private:
    void connectHandlers();
    void calculate();

    WindowControls controls_;
    EquationLine* equation_;  // the equation line as assistive technology reads it
};

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The window f: three coefficient fields, the equation line that echoes
// them, the button "Вычислить" and the roots block.
#pragma once

#include <QWidget>

#include "ui/layout_builder.h"

namespace ui {

class ResultAnnouncer;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

private:
    void connectHandlers();
    void calculate();

    WindowControls controls_;
    ResultAnnouncer* announcer_;  // speaks each result to a screen reader
};

}  // namespace ui

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The window f: three coefficient fields, the equation line that echoes
// them, the button "Вычислить" and the roots block.
#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

private:
    void buildControls();
    void connectHandlers();
    void calculate();

    std::array<QLineEdit*, 3> fields_{};  // Text1..Text3: a, b, c
    std::array<QLabel*, 3> echoes_{};     // leb1, leb3, leb5
    std::array<QLabel*, 3> results_{};    // korni1..korni3
    QPushButton* calculateButton_ = nullptr;
};

}  // namespace ui

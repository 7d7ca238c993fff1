// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/window/main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calc/roots.h"
#include "ui/accessibility/announce.h"
#include "ui/accessibility/button_accessible.h"
#include "ui/accessibility/equation_line.h"
#include "ui/accessibility/spoken_result.h"
#include "ui/window/app_icon.h"
#include "ui/window/drawn_title_bar.h"
#include "ui/fault/fault_guard.h"
#include "ui/window/layout_builder.h"
#include "ui/layout/layout_table.h"
#include "ui/window/title_bar.h"

namespace ui {

// Builds the window from the layout table and ties its controls together: a change in a field
// copies its text to an echo label, and a click on the button computes the roots, writes them and
// has them spoken. Both handlers run inside guarded(). controls_ must stay declared before
// equation_, which is built from its labels.
MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent), controls_(buildLayout(*this)), equation_(new EquationLine(controls_.equation, this))
{
    controls_.coefficients[0]->setFocus();
    // The fields got their start texts in buildLayout, before this, so the echoes keep the
    // layout's own texts until a field changes.
    connectHandlers();

    setObjectName(QStringLiteral("f"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setWindowIcon(applicationIcon());
    // A fixed frame: it may be minimised, never maximised or resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Comes last: the bar moves the children already placed, enlarges the fixed size and replaces
    // the window flags set above.
    if (programDrawsTitleBar())
        new DrawnTitleBar(*this);
}

void MainWindow::connectHandlers()
{
    // Change of each field: its whole text, unparsed, into its echo label.
    for (std::size_t i = 0; i < controls_.coefficients.size(); ++i) {
        // Field i pairs with echo i because buildLayout files both in table order.
        QLabel* echo = controls_.echoes[i];
        connect(controls_.coefficients[i], &QLineEdit::textChanged, this,
                guarded(this, [this, echo](const QString& text) {
                    echo->setText(text);
                    equation_->partChanged();
                }));
    }
    connect(controls_.calculate, &QPushButton::clicked, this, guarded(this, [this] { calculate(); }));
}

// Click of Command1. A fault leaves before any label is written.
void MainWindow::calculate()
{
    const calc::RootTexts roots = calc::calculateRoots(controls_.coefficients[0]->text().toStdString(),
                                                       controls_.coefficients[1]->text().toStdString(),
                                                       controls_.coefficients[2]->text().toStdString());
    controls_.results[0]->setText(QString::fromStdString(roots.firstRoot));
    controls_.results[1]->setText(QString::fromStdString(roots.secondRoot));
    controls_.results[2]->setText(QString::fromStdString(roots.message));
    // Reads the labels back, so it must follow all three writes; blank ones are left out.
    announce(*this, spokenResult(controls_.results));
    describeAfresh(*controls_.calculate);
}

}  // namespace ui

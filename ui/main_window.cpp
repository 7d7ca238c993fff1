// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

#include "ui/main_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calc/roots.h"
#include "ui/app_icon.h"
#include "ui/fault_guard.h"
#include "ui/layout_builder.h"
#include "ui/layout_table.h"

namespace ui {
namespace {

template <typename Control>
Control* control(QWidget& window, const char* name)
{
    return window.findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent)
{
    buildControls();
    connectHandlers();

    setObjectName(QStringLiteral("f"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setWindowIcon(applicationIcon());
    // Lets the desktop match the window to its entry (and so to its icon).
    QGuiApplication::setDesktopFileName(QLatin1String(kApplicationId));
    // A fixed frame: it may be minimised, never maximised or resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void MainWindow::buildControls()
{
    buildLayout(*this);
    fields_ = {control<QLineEdit>(*this, "Text1"), control<QLineEdit>(*this, "Text2"),
               control<QLineEdit>(*this, "Text3")};
    echoes_ = {control<QLabel>(*this, "leb1"), control<QLabel>(*this, "leb3"), control<QLabel>(*this, "leb5")};
    results_ = {control<QLabel>(*this, "korni1"), control<QLabel>(*this, "korni2"), control<QLabel>(*this, "korni3")};
    calculateButton_ = control<QPushButton>(*this, "Command1");
    fields_[0]->setFocus();
}

void MainWindow::connectHandlers()
{
    // Change of each field: its whole text, unparsed, into its echo label.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        QLabel* echo = echoes_[i];
        connect(fields_[i], &QLineEdit::textChanged, this,
                guarded(this, [echo](const QString& text) { echo->setText(text); }));
    }
    connect(calculateButton_, &QPushButton::clicked, this, guarded(this, [this] { calculate(); }));
}

// Click of Command1. A fault leaves before any label is written.
void MainWindow::calculate()
{
    const calc::RootTexts roots = calc::calculateRoots(
        fields_[0]->text().toStdString(), fields_[1]->text().toStdString(), fields_[2]->text().toStdString());
    results_[0]->setText(fromUtf8(roots.firstRoot));
    results_[1]->setText(fromUtf8(roots.secondRoot));
    results_[2]->setText(fromUtf8(roots.message));
}

}  // namespace ui

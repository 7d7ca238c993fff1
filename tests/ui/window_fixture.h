// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// A shown, active main window, with its controls found by object name.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "ui/main_window.h"

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<ui::MainWindow>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <typename Control = QWidget>
    Control* control(const char* name) const
    {
        auto* found = window->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* field(const char* name) const { return control<QLineEdit>(name); }
    QLabel* label(const char* name) const { return control<QLabel>(name); }
    QPushButton* button() const { return control<QPushButton>("Command1"); }

    // Types into a field the way a user does: focus it, then key by key
    // (as key events carrying text, so Cyrillic letters type too).
    void type(const char* name, const QString& text) const
    {
        QLineEdit* target = field(name);
        target->setFocus();
        for (const QChar character : text) {
            QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(character), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(character), Qt::NoModifier);
        }
    }

    void fill(const QString& a, const QString& b, const QString& c) const
    {
        field("Text1")->setText(a);
        field("Text2")->setText(b);
        field("Text3")->setText(c);
    }

    QStringList results() const { return {label("korni1")->text(), label("korni2")->text(), label("korni3")->text()}; }

    std::unique_ptr<ui::MainWindow> window;
};

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// A shown, active main window, with its controls found by object name.
// SetUp asserts that every control the tests name is there with its type,
// so a renamed or missing control fails the test instead of handing a null
// pointer to it.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QApplication>
#include <QStyle>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "ui/window/main_window.h"

// Sends one key event as the keyboard makes it: a key of the keyboard
// carries a scan code (0: made by a program), and Space its text.
inline void sendKey(QWidget* target, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
                    quint32 scanCode, bool autoRepeat = false)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent event(type, key, modifiers, scanCode, 0, 0, text, autoRepeat);
    QApplication::sendEvent(target, &event);
}

// Runs the program's loop as main() does, for at most 20 s (then -99). The
// limit's timer is this call's own, so it can never end a later test's loop.
inline int runLoop()
{
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(-99); });
    limit.start(20'000);
    return QApplication::exec();
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<ui::MainWindow>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        for (const char* name : {"Text1", "Text2", "Text3"})
            ASSERT_NO_FATAL_FAILURE(find<QLineEdit>(name));
        for (const char* name : {"leb1", "leb2", "leb3", "leb4", "leb5", "Label1", "Label2", "Label3", "Label4",
                                 "Label5", "Label6", "Label7", "Label8", "korni1", "korni2", "korni3"})
            ASSERT_NO_FATAL_FAILURE(find<QLabel>(name));
        ASSERT_NO_FATAL_FAILURE(find<QPushButton>("Command1"));
    }

    // A control SetUp found; a name it did not check throws, which fails
    // the test without a crash.
    template <typename Control = QWidget>
    Control* control(const char* name) const
    {
        return qobject_cast<Control*>(controls_.at(name));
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

    // The control as painted without the focus and with it (the focus
    // first on another field); empty images when it never took the focus
    // or its look never settled.
    std::pair<QImage, QImage> paintedUnfocusedAndFocused(const char* name) const
    {
        QWidget* focusable = control(name);
        field(name == std::string_view("Text3") ? "Text1" : "Text3")->setFocus();  // the focus elsewhere
        if (focusable->hasFocus())
            return {};
        const QImage unfocused = settledLook(focusable);
        if (unfocused.isNull())
            return {};
        focusable->setFocus();
        if (!QTest::qWaitFor([&] { return focusable->hasFocus(); }))
            return {};
        return {unfocused, focusable->grab().toImage().convertToFormat(QImage::Format_RGB32)};
    }

    // The control as painted once its style's transitions have ended
    // (adwaita-qt fades a frame in and out, by animations of its own): no
    // animation of the style running, and the same pixels five looks running.
    static QImage settledLook(QWidget* control)
    {
        QImage last;
        int same = 0;
        const bool settled = QTest::qWaitFor([&] {
            const auto animations = control->style()->findChildren<QAbstractAnimation*>();
            const bool running = std::any_of(animations.begin(), animations.end(), [](const auto* animation) {
                return animation->state() == QAbstractAnimation::Running;
            });
            QImage now = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
            same = !running && now == last ? same + 1 : 0;
            last = std::move(now);
            return same >= 5;
        });
        return settled ? last : QImage();
    }

    QStringList results() const { return {label("korni1")->text(), label("korni2")->text(), label("korni3")->text()}; }

    std::unique_ptr<ui::MainWindow> window;

private:
    template <typename Control>
    void find(const char* name)
    {
        auto* found = window->findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(found, nullptr) << "no " << Control::staticMetaObject.className() << " named " << name;
        controls_[name] = found;
    }

    std::map<std::string, QWidget*> controls_;
};

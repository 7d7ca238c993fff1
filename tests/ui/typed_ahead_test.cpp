// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Keys typed ahead of a busy window: the field takes them as one change.
#include <QSignalSpy>
#include <QWindow>

#include "tests/ui/window_fixture.h"

namespace {

using TypedAheadTest = WindowTest;

// Posts a typed character's press and release to the window, timed as the
// window system times its keys (0: made by a program).
void post(QWindow* window, QChar character, quint64 timestamp)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        auto* key = new QKeyEvent(type, Qt::Key_unknown, Qt::NoModifier, QString(character));
        key->setTimestamp(timestamp);
        QCoreApplication::postEvent(window, key);
    }
}

// A thousand characters queued at once: the first is handled as Qt does,
// the rest arrive in one change, where one by one each would cost a layout
// of the whole text. Undo takes back the whole typing either way.
TEST_F(TypedAheadTest, QueuedCharactersArriveAsOneChange)
{
    const QString typed = QString(999, QLatin1Char('0')) + QLatin1Char('1');
    QLineEdit* a = field("Text1");
    a->clear();
    a->setFocus();
    QSignalSpy changes(a, &QLineEdit::textChanged);
    quint64 clock = 1;
    for (const QChar character : typed)
        post(window->windowHandle(), character, clock++);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->text().size() == typed.size(); }));
    EXPECT_EQ(a->text(), typed);
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(a->cursorPosition(), typed.size());
    a->undo();
    EXPECT_EQ(a->text(), QString());
}

// Keys a program sends, which carry no timestamp, are each in the field
// as soon as they are sent, as the sender reads them.
TEST_F(TypedAheadTest, SentKeysAreInTheFieldAtOnce)
{
    QLineEdit* a = field("Text1");
    a->clear();
    a->setFocus();
    QString expected;
    for (const QChar character : QStringLiteral("-1e-3")) {
        QTest::sendKeyEvent(QTest::Click, a, Qt::Key_unknown, QString(character), Qt::NoModifier);
        expected += character;
        EXPECT_EQ(a->text(), expected);
    }
}

// What the button reads is every key typed before it was pressed, even
// when all of them wait in the queue together.
TEST_F(TypedAheadTest, AButtonPressedBehindTypedKeysReadsThemAll)
{
    fill(QString(), QString(), QString());
    field("Text1")->setFocus();
    quint64 clock = 1;
    QWindow* target = window->windowHandle();
    const auto key = [&](Qt::Key code, const QString& text) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            auto* event = new QKeyEvent(type, code, Qt::NoModifier, text);
            event->setTimestamp(clock++);
            QCoreApplication::postEvent(target, event);
        }
    };
    for (const char* coefficient : {"1", "-3", "2"}) {
        for (const QChar character : QString::fromLatin1(coefficient))
            post(target, character, clock++);
        key(Qt::Key_Tab, QString());
    }
    key(Qt::Key_Space, QStringLiteral(" "));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !label("korni1")->text().isEmpty(); }));
    EXPECT_EQ(label("korni1")->text(), QStringLiteral("2"));
    EXPECT_EQ(label("korni2")->text(), QStringLiteral("1"));
}

}  // namespace

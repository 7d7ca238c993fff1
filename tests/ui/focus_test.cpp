// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Keyboard focus: which controls take it and the order Tab walks.
#include <QSignalSpy>

#include "tests/ui/window_fixture.h"

namespace {

using FocusTest = WindowTest;

QString focused()
{
    QWidget* widget = QApplication::focusWidget();
    return widget ? widget->objectName() : QString();
}

TEST_F(FocusTest, StartsInTheFirstField)
{
    EXPECT_EQ(focused(), "Text1");
}

TEST_F(FocusTest, TabCyclesFieldsAndButtonBothWays)
{
    const QStringList forward{"Text2", "Text3", "Command1", "Text1", "Text2"};
    for (const QString& next : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focused(), next);
    }
    const QStringList backward{"Text1", "Command1", "Text3", "Text2", "Text1"};
    for (const QString& next : backward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), next);
    }
}

TEST_F(FocusTest, OnlyFieldsAndButtonTakeFocus)
{
    for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool takesFocus = qobject_cast<QLineEdit*>(child) || qobject_cast<QPushButton*>(child);
        EXPECT_EQ(child->focusPolicy() != Qt::NoFocus, takesFocus) << child->objectName().toStdString();
    }
}

TEST_F(FocusTest, EnterAndEscapeInAFieldPressNothing)
{
    QSignalSpy clicks(button(), &QPushButton::clicked);
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        field(name)->setFocus();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(field(name), key);
    }
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(label("korni3")->text(), "");
}

TEST_F(FocusTest, SpaceOnTheFocusedButtonPressesIt)
{
    fill("1", "-3", "2");
    button()->setFocus();
    QTest::keyClick(button(), Qt::Key_Space);
    EXPECT_EQ(label("korni1")->text(), "2");
}

}  // namespace

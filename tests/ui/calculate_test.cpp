// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The button shows the roots or a message in the three result labels.
#include "tests/ui/window_fixture.h"

namespace {

const QString kEqual = QString::fromUtf8("Корни одинаковые");
const QString kNone = QString::fromUtf8("Действительных корней нет");

struct Calculation {
    const char *a, *b, *c;
    QStringList shown;  // korni1, korni2, korni3
};

using CalculateTest = WindowTest;

TEST_F(CalculateTest, ShowsRootsOrMessage)
{
    const Calculation calculations[] = {
        {"1", "-3", "2", {"2", "1", " "}},          {"-1", "0", "4", {"-2", "2", " "}},
        {"2,5", "0", "-0.1", {"0,2", "-0,2", " "}}, {"1", "2", "1", {" ", " ", kEqual}},
        {"1", "0", "1", {" ", " ", kNone}},         {" 1 ", "\u22123", "+2", {"2", "1", " "}},
    };
    // One window throughout: each result must replace all three labels.
    for (const Calculation& calculation : calculations) {
        fill(calculation.a, calculation.b, calculation.c);
        QTest::mouseClick(button(), Qt::LeftButton);
        EXPECT_EQ(results(), calculation.shown) << calculation.a << " " << calculation.b << " " << calculation.c;
    }
}

TEST_F(CalculateTest, TypedByKeyboardEndToEnd)
{
    type("Text1", "1");
    QTest::keyClick(field("Text1"), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "-3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "2");
    EXPECT_EQ(QStringList({label("leb1")->text(), label("leb3")->text(), label("leb5")->text()}),
              QStringList({"1", "-3", "2"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(results(), QStringList({"2", "1", " "}));
}

// The calculation runs on the click: when the button is released over
// itself, not when it is pressed, and not when the press is let go elsewhere.
TEST_F(CalculateTest, RunsOnTheClickNotThePress)
{
    fill("1", "-3", "2");
    QTest::mousePress(button(), Qt::LeftButton);
    EXPECT_EQ(results(), QStringList({"", "", ""}));
    QTest::mouseRelease(button(), Qt::LeftButton);
    EXPECT_EQ(results(), QStringList({"2", "1", " "}));

    fill("1", "0", "1");
    QTest::mousePress(button(), Qt::LeftButton);
    QTest::mouseRelease(button(), Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(results(), QStringList({"2", "1", " "}));
}

TEST_F(CalculateTest, ReadsTheFieldsNotTheEchoLabels)
{
    fill("1", "-3", "2");
    label("leb1")->setText("7");
    QTest::mouseClick(button(), Qt::LeftButton);
    EXPECT_EQ(results(), QStringList({"2", "1", " "}));
    EXPECT_EQ(label("leb1")->text(), "7");
}

}  // namespace

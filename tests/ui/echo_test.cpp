// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The equation line follows every change of a field's text.
#include <QClipboard>

#include "tests/ui/window_fixture.h"

namespace {

using EchoTest = WindowTest;

struct Echo {
    const char* field;
    const char* label;
};
constexpr Echo kEchoes[] = {{"Text1", "leb1"}, {"Text2", "leb3"}, {"Text3", "leb5"}};

TEST_F(EchoTest, StartsWithOnlyTheFixedPartsOfTheEquation)
{
    QStringList line;
    for (const char* name : {"leb1", "leb2", "Label1", "Label2", "leb3", "leb4", "Label3", "leb5", "Label4", "Label5"})
        line << label(name)->text();
    EXPECT_EQ(line.join('|'), "|X|2|+||X|+||=|0");
    for (const char* name : {"Text1", "Text2", "Text3"})
        EXPECT_TRUE(field(name)->text().isEmpty());
    EXPECT_EQ(results(), QStringList({"", "", ""}));
}

TEST_F(EchoTest, TypingShowsEachKeystroke)
{
    for (const auto& [fieldName, labelName] : kEchoes) {
        type(fieldName, "-3");
        EXPECT_EQ(label(labelName)->text(), "-3");
        QTest::keyClick(field(fieldName), Qt::Key_Backspace);
        EXPECT_EQ(label(labelName)->text(), "-");
        QTest::keyClick(field(fieldName), Qt::Key_Backspace);
        EXPECT_EQ(label(labelName)->text(), "");
    }
}

TEST_F(EchoTest, LettersAreEchoedWithoutAFault)
{
    type("Text2", QString::fromUtf8("абв xyz"));
    EXPECT_EQ(label("leb3")->text(), QString::fromUtf8("абв xyz"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(results(), QStringList({"", "", ""}));
}

TEST_F(EchoTest, PasteAndCutAreEchoed)
{
    QApplication::clipboard()->setText("12,5");
    type("Text3", "7");
    QTest::keyClick(field("Text3"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(label("leb5")->text(), "712,5");
    QTest::keyClick(field("Text3"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field("Text3"), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(label("leb5")->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "712,5");
}

// A label's pixels, in one format whether it is a window or a child.
QImage drawn(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Typed text is shown as typed: never markup, a link or an access key. The
// echo draws exactly what a plain-text label of its font and size draws,
// and the unfocused field what a plain line edit of its face, size and
// weight draws (kerned digits too).
TEST_F(EchoTest, TypedTextIsDrawnAsPlainControlsDrawIt)
{
    QLabel* echo = label("leb1");
    QLabel literal;
    literal.setTextFormat(Qt::PlainText);
    literal.setFont(echo->font());
    literal.setPalette(echo->palette());
    literal.setAlignment(echo->alignment());
    literal.resize(echo->size());
    QLineEdit* typed = field("Text1");
    QLineEdit plainField;
    QFont plainFont(typed->font().family());
    plainFont.setPointSizeF(typed->font().pointSizeF());
    plainFont.setWeight(typed->font().weight());
    plainField.setFont(plainFont);
    plainField.setAlignment(typed->alignment());
    plainField.resize(typed->size());
    field("Text2")->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field("Text2")->hasFocus(); }));
    for (const QString& text :
         {QString("<b>x</b>"), QString("<img src=x.png>"), QString("&Ok"), QString("<a href=\"http://x\">y</a>"),
          QString("11"), QString("-11"), QString("1e11"), QString("AVAV")}) {
        typed->setText(text);
        literal.setText(text);
        plainField.setText(text);
        EXPECT_EQ(drawn(*echo), drawn(literal)) << text.toStdString();
        EXPECT_EQ(drawn(*typed), drawn(plainField)) << text.toStdString();
        EXPECT_EQ(echo->textFormat(), Qt::PlainText);
        EXPECT_EQ(echo->buddy(), nullptr);  // no buddy, so '&' is no access key
    }
}

TEST_F(EchoTest, EchoLeavesTheResultsAlone)
{
    fill("1", "-3", "2");
    QTest::mouseClick(button(), Qt::LeftButton);
    type("Text1", "5");
    EXPECT_EQ(label("leb1")->text(), "15");
    EXPECT_EQ(results(), QStringList({"2", "1", " "}));
}

TEST_F(EchoTest, HugePasteEchoesAndCalculates)
{
    const QString digits = "2," + QString(100'000, QLatin1Char('0'));
    QApplication::clipboard()->setText(digits);
    field("Text1")->setText("1");
    field("Text2")->setText("-3");
    field("Text3")->setFocus();
    QTest::keyClick(field("Text3"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field("Text3")->text().size(), digits.size());
    EXPECT_EQ(label("leb5")->text(), digits);
    QTest::mouseClick(button(), Qt::LeftButton);
    EXPECT_EQ(results(), QStringList({"2", "1", " "}));
}

// A million characters in every field: echoed whole, and calculated.
TEST_F(EchoTest, MillionCharacterPastesEchoAndCalculate)
{
    const QString zeros(1'000'000 - 3, QLatin1Char('0'));
    const QString texts[] = {"1," + zeros + "0", "-3," + zeros, "2," + zeros + "0"};
    for (std::size_t i = 0; i < std::size(kEchoes); ++i) {
        QApplication::clipboard()->setText(texts[i]);
        field(kEchoes[i].field)->setFocus();
        QTest::keyClick(field(kEchoes[i].field), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(label(kEchoes[i].label)->text(), texts[i]);
    }
    window->repaint();  // paints the clipped echoes of a million characters
    QTest::mouseClick(button(), Qt::LeftButton);
    EXPECT_EQ(results(), QStringList({"2", "1", " "}));
}

}  // namespace

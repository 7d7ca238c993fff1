// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// A huge text is shown as a short one would be: an echo label paints what
// a plain label of its text would, and a field holding a long text keeps a
// steady cursor, so the idle window does no work that grows with the text.
#include <QStyleHints>

#include "tests/ui/window_fixture.h"
#include "ui/controls/long_text.h"

namespace {

using LongTextTest = WindowTest;

QImage rgb(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// What a plain QLabel with the echo label's settings paints for this text.
QPixmap plainLabel(const QLabel& like, const QString& text)
{
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    plain.setWordWrap(false);
    plain.setAlignment(like.alignment());
    plain.setFont(like.font());
    plain.setPalette(like.palette());
    plain.resize(like.size());
    plain.setText(text);
    return plain.grab();
}

// Right-to-left and mixed texts too: a text whose first strong character
// is right-to-left is aligned right, and a right-to-left run that goes on
// past the label's edge shows its far end first, as in the whole text.
TEST_F(LongTextTest, EchoPaintsWhatAPlainLabelWould)
{
    QLabel* echo = label("leb1");
    const QString million = "-1," + QString(1'000'000, QLatin1Char('7'));
    const QString hebrew = QString::fromUtf8("שלום");
    QString alphabet;  // the Hebrew letters, so that the run's end differs from what precedes it
    for (char16_t letter = u'א'; letter <= u'ת'; ++letter)
        alphabet += QChar(letter);
    const QString longRun = "a" + alphabet.repeated(10) + "z";
    const QString digitsThenHebrew = QString(300, QLatin1Char('1')) + " " + hebrew;
    for (const QString& text : {QString("-3"), QString("12,5e-3"), QString::fromUtf8("абв xyz"), hebrew, "12 " + hebrew,
                                QString::fromUtf8("abc אבג 123"), longRun, digitsThenHebrew, million}) {
        SCOPED_TRACE(text.left(20).toStdString());
        field("Text1")->setText(text);
        ASSERT_EQ(echo->text(), text);
        // A plain label of a million characters lays them all out; of its
        // first hundred it paints the same pixels, the rest being cut off.
        EXPECT_EQ(rgb(echo->grab()), rgb(plainLabel(*echo, text == million ? text.left(100) : text)));
    }
}

TEST_F(LongTextTest, CursorStopsBlinkingOnlyInAFocusedLongText)
{
    QStyleHints* hints = QGuiApplication::styleHints();
    const int platform = hints->cursorFlashTime();
    ASSERT_GT(platform, 0) << "the platform's cursor does not blink: nothing to test";
    const QString longText(ui::kBlinkingTextLimit + 1, QLatin1Char('1'));

    struct Step {
        const char* what;
        const char* focus;  // the control given the focus
        QString text1;      // then Text1's text
        int flashTime;
    };
    const Step steps[] = {
        {"short text", "Text1", "12", platform},
        {"at the limit", "Text1", longText.left(ui::kBlinkingTextLimit), platform},
        {"past the limit", "Text1", longText, 0},
        {"focus to a short field", "Text2", longText, platform},
        {"focus back", "Text1", longText, 0},
        {"focus to the button", "Command1", longText, platform},
        {"shortened again", "Text1", "1", platform},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        control(step.focus)->setFocus();
        field("Text1")->setText(step.text1);
        EXPECT_EQ(hints->cursorFlashTime(), step.flashTime);
    }
    field("Text1")->setFocus();
    field("Text1")->setText(longText);
    window.reset();  // the window gone, the platform's blink is back
    EXPECT_EQ(hints->cursorFlashTime(), platform);
}

}  // namespace

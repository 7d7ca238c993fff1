// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The window against its layout table, values written out in twips and
// points here and converted with the screen's own DPI.
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QScreen>

#include "tests/ui/wcag_contrast.h"
#include "tests/ui/window_fixture.h"

namespace {

enum class Kind { Field, Label, Button };

struct Expected {
    const char* name;
    Kind kind;
    const char* text;
    int left, top, width, height;
    qreal points;
    int weight;
    Qt::Alignment alignment;
};

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kMiddle = Qt::AlignCenter;

// clang-format off
const Expected kControls[] = {
    {"Text1", Kind::Field, "", 240, 240, 975, 675, 18, 700, kMiddle},
    {"Text2", Kind::Field, "", 1560, 240, 975, 675, 18, 700, kMiddle},
    {"Text3", Kind::Field, "", 2880, 240, 975, 675, 18, 700, kMiddle},
    {"leb1", Kind::Label, "", 240, 1320, 375, 495, 24, 400, kLeft},
    {"leb2", Kind::Label, "X", 600, 1320, 375, 495, 24, 400, kLeft},
    {"Label1", Kind::Label, "2", 960, 1200, 135, 255, 8.25, 700, kLeft},
    {"Label2", Kind::Label, "+", 1200, 1440, 255, 375, 13.5, 700, kLeft},
    {"leb3", Kind::Label, "", 1560, 1320, 375, 495, 24, 400, kLeft},
    {"leb4", Kind::Label, "X", 1920, 1320, 375, 495, 24, 400, kLeft},
    {"Label3", Kind::Label, "+", 2400, 1440, 255, 375, 13.5, 700, kLeft},
    {"leb5", Kind::Label, "", 2760, 1320, 375, 495, 24, 400, kLeft},
    {"Label4", Kind::Label, "=", 3120, 1440, 255, 375, 13.5, 700, kLeft},
    {"Label5", Kind::Label, "0", 3480, 1320, 375, 495, 24, 400, kLeft},
    {"Command1", Kind::Button, "Вычислить", 240, 2040, 3615, 615, 13.5, 700, kMiddle},
    {"Label6", Kind::Label, "Корни :", 240, 2880, 1455, 495, 18, 700, kLeft},
    {"Label7", Kind::Label, "\u0425" "1 =", 240, 3600, 855, 375, 18, 700, kLeft},
    {"korni1", Kind::Label, "", 1320, 3600, 2535, 375, 18, 700, kLeft},
    {"Label8", Kind::Label, "\u0425" "2 =", 240, 4080, 855, 375, 18, 700, kLeft},
    {"korni2", Kind::Label, "", 1320, 4080, 2535, 375, 18, 700, kLeft},
    {"korni3", Kind::Label, "", 120, 4680, 3855, 255, 9.75, 700, kCentred},
};
// clang-format on

int pixels(int twips, qreal dpi)
{
    return qRound(twips * dpi / 1440);
}

using LayoutTest = WindowTest;

TEST_F(LayoutTest, WindowHasItsNameCaptionAndFixedClientArea)
{
    const qreal dpi = window->screen()->logicalDotsPerInch();
    // A run meant to make twips round (KORNEMER_EXPECT_DPI) cannot pass at
    // 96 dpi, where every table value is a whole number of pixels.
    if (qEnvironmentVariableIsSet("KORNEMER_EXPECT_DPI")) {
        ASSERT_DOUBLE_EQ(dpi, qEnvironmentVariable("KORNEMER_EXPECT_DPI").toDouble());
    }
    EXPECT_EQ(window->objectName(), "f");
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Программа \"Корнемер\""));
    EXPECT_EQ(window->size(), QSize(pixels(4095, dpi), pixels(5010, dpi)));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(window->layout(), nullptr);
}

TEST_F(LayoutTest, EveryControlMatchesTheTable)
{
    const qreal dpi = window->screen()->logicalDotsPerInch();
    EXPECT_EQ(window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(),
              qsizetype(std::size(kControls)));
    for (const Expected& row : kControls) {
        SCOPED_TRACE(row.name);
        QWidget* widget = control(row.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(),
                  QRect(pixels(row.left, dpi), pixels(row.top, dpi), pixels(row.width, dpi), pixels(row.height, dpi)));
        const QFont font = widget->font();
        EXPECT_EQ(font.family(), "MS Sans Serif");
        EXPECT_DOUBLE_EQ(font.pointSizeF(), row.points);
        EXPECT_EQ(font.weight(), row.weight);
        EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut());
        const QString text = QString::fromUtf8(row.text);
        switch (row.kind) {
        case Kind::Field: {
            auto* edit = qobject_cast<QLineEdit*>(widget);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->text(), text);
            EXPECT_EQ(edit->alignment(), row.alignment);
            EXPECT_EQ(edit->maxLength(), std::numeric_limits<int>::max());
            break;
        }
        case Kind::Label: {
            auto* shown = qobject_cast<QLabel*>(widget);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->text(), text);
            EXPECT_EQ(shown->alignment(), row.alignment);
            EXPECT_EQ(shown->textFormat(), Qt::PlainText);
            EXPECT_FALSE(shown->wordWrap());
            break;
        }
        case Kind::Button: {
            auto* push = qobject_cast<QPushButton*>(widget);
            ASSERT_NE(push, nullptr);
            EXPECT_EQ(push->text(), text);
            EXPECT_FALSE(push->isDefault() || push->autoDefault());
            break;
        }
        }
    }
}

// "MS Sans Serif" is drawn by the first face of its chain that is installed,
// and that face draws Cyrillic.
TEST_F(LayoutTest, FontFaceIsTheFirstInstalledOfItsChain)
{
    const QStringList installed = QFontDatabase::families();
    QString expected;
    for (const char* face : {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"}) {
        if (installed.contains(QLatin1String(face))) {
            expected = QLatin1String(face);
            break;
        }
    }
    ASSERT_FALSE(expected.isEmpty()) << "no face of the chain is installed";
    const QFont font = label("Label6")->font();
    EXPECT_EQ(QFontInfo(font).family(), expected);
    const QFontMetrics metrics(font);
    for (const QChar letter : QString::fromUtf8("КорнейВычислитьХ"))
        EXPECT_TRUE(metrics.inFont(letter)) << expected.toStdString();
}

// korni3 paints its whole rectangle, red on a strip of one colour, even
// while empty, whatever colour the theme gives the window around it.
TEST_F(LayoutTest, MessageLabelFillsItsRectangle)
{
    const QColor windowColour(0, 0, 255);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, windowColour);
    window->setPalette(palette);
    QLabel* message = label("korni3");
    for (const QString& text : {QString(), QString(" ")}) {
        message->setText(text);
        const QImage image = window->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QRect strip(message->geometry().topLeft() * ratio, message->geometry().size() * ratio);
        const QRect inside = strip.adjusted(1, 1, -1, -1);  // clear of a fractional edge
        const QColor background = image.pixelColor(inside.center());
        EXPECT_NE(background, windowColour);
        EXPECT_GE(contrastRatio(background, QColor(255, 0, 0)), 3.0);
        for (const QPoint point : {inside.topLeft(), inside.bottomRight()})
            EXPECT_EQ(image.pixelColor(point), background) << point.x() << "," << point.y();
        EXPECT_EQ(image.pixelColor(strip.topLeft() - QPoint(2, 2)), windowColour);  // the theme's colour took
    }
    EXPECT_EQ(message->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(label("korni2")->autoFillBackground());
}

// A long coefficient is cut off at the echo label's edges; nothing moves.
TEST_F(LayoutTest, LongEchoIsClippedNotRearranged)
{
    QList<QRect> before;
    for (const Expected& row : kControls)
        before.append(control(row.name)->geometry());
    field("Text1")->setText(QString(200, QLatin1Char('8')));
    label("leb1")->repaint();
    for (int i = 0; i < int(std::size(kControls)); ++i)
        EXPECT_EQ(control(kControls[i].name)->geometry(), before[i]) << kControls[i].name;
    EXPECT_EQ(window->size(), window->minimumSize());
}

// The built-in pixels are the installed artwork, in the sizes a window
// manager shows.
TEST_F(LayoutTest, WindowShowsTheApplicationIcon)
{
    const QIcon icon = window->windowIcon();
    EXPECT_EQ(icon.availableSizes(),
              QList<QSize>({QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
    for (const int size : {16, 32, 64}) {
        const QImage installed(
            QStringLiteral(KORNEMER_SOURCE_DIR "/packaging/icons/ru.kornemer.Kornemer-%1.png").arg(size));
        ASSERT_FALSE(installed.isNull());
        EXPECT_EQ(icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  installed.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << size;
    }
    EXPECT_EQ(QGuiApplication::desktopFileName(), "ru.kornemer.Kornemer");
}

// Twips are physical: at any device pixel ratio (QT_SCALE_FACTOR, or a
// 192 dpi X screen) every control covers the same inches and its font
// keeps its point size. KORNEMER_EXPECT_DPR names the ratio a run is for,
// so a scaled run cannot pass unscaled.
TEST_F(LayoutTest, ControlsKeepPhysicalSizeAtAnyPixelRatio)
{
    const qreal expectedRatio = qEnvironmentVariableIsSet("KORNEMER_EXPECT_DPR")
                                    ? qEnvironmentVariable("KORNEMER_EXPECT_DPR").toDouble()
                                    : window->devicePixelRatioF();
    const qreal ratio = window->devicePixelRatioF();
    ASSERT_DOUBLE_EQ(ratio, expectedRatio);
    const qreal deviceDpi = window->screen()->logicalDotsPerInch() * ratio;  // device pixels per inch
    const auto devicePixels = [&](int twips) { return twips * deviceDpi / 1440; };

    const QImage image = window->grab().toImage();
    EXPECT_NEAR(image.width(), devicePixels(4095), 1.0);
    EXPECT_NEAR(image.height(), devicePixels(5010), 1.0);
    for (const Expected& row : kControls) {
        SCOPED_TRACE(row.name);
        const QRect box = control(row.name)->geometry();
        EXPECT_NEAR(box.left() * ratio, devicePixels(row.left), ratio);
        EXPECT_NEAR(box.top() * ratio, devicePixels(row.top), ratio);
        EXPECT_NEAR(box.width() * ratio, devicePixels(row.width), ratio);
        EXPECT_NEAR(box.height() * ratio, devicePixels(row.height), ratio);
        const QFontInfo font(control(row.name)->font());
        EXPECT_NEAR(font.pixelSize() * ratio, row.points * deviceDpi / 72, ratio);
    }
}

TEST_F(LayoutTest, FieldsSayWhichCoefficientTheyHold)
{
    EXPECT_EQ(field("Text1")->accessibleName(), QString::fromUtf8("Коэффициент a"));
    EXPECT_EQ(field("Text2")->accessibleName(), QString::fromUtf8("Коэффициент b"));
    EXPECT_EQ(field("Text3")->accessibleName(), QString::fromUtf8("Коэффициент c"));
    EXPECT_TRUE(label("korni1")->accessibleName().isEmpty());
}

}  // namespace

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The window in the palettes users choose, light, dark and high contrast,
// measured pixel by pixel: the focus ring against the same control
// unfocused and against the window, korni3's red against its strip, and
// every label's text against the window.
#include <QApplication>
#include <QPalette>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/ui/colour_schemes.h"
#include "tests/ui/wcag_contrast.h"
#include "tests/ui/window_fixture.h"

namespace {

struct PaletteColours {
    QColor window, windowText, base, text, button, buttonText, highlight, highlightedText;
};

// A desktop's palette from its main colours; the shades of frames and
// bevels derive from the button colour, as Qt derives them.
QPalette paletteOf(const PaletteColours& c)
{
    QPalette palette(c.button, c.window);
    palette.setColor(QPalette::WindowText, c.windowText);
    palette.setColor(QPalette::Base, c.base);
    palette.setColor(QPalette::AlternateBase, c.base);
    palette.setColor(QPalette::Text, c.text);
    palette.setColor(QPalette::ButtonText, c.buttonText);
    palette.setColor(QPalette::Highlight, c.highlight);
    palette.setColor(QPalette::HighlightedText, c.highlightedText);
    return palette;
}

// A look as a user picks it: a style, and the palette it is shown in.
struct Look {
    QString name;
    QString style;  // a key of QStyleFactory; empty: the one the program started with
    QPalette palette;
};

QPalette standardPaletteOf(const QString& style)
{
    const std::unique_ptr<QStyle> made(QStyleFactory::create(style));
    return made ? made->standardPalette() : QPalette();
}

// Palettes set by hand, for what a desktop may hand over: each under the
// style the program started with.
std::vector<Look> handMadeLooks()
{
    const std::pair<const char*, QPalette> made[] = {
        // GTK's Adwaita dark, as the gtk3 platform theme hands it over.
        {"Adwaita dark", paletteOf({{53, 53, 53}, {238, 238, 236}, {45, 45, 45}, {255, 255, 255}, {53, 53, 53},
                                    {238, 238, 236}, {21, 83, 158}, {255, 255, 255}})},
        // KDE's Breeze Dark (kdeglobals: Window, View, Button, Selection).
        {"Breeze Dark", paletteOf({{32, 35, 38}, {252, 252, 252}, {20, 22, 24}, {252, 252, 252}, {41, 44, 48},
                                   {252, 252, 252}, {61, 174, 233}, {252, 252, 252}})},
        // A dark theme all but black, whose darkest channels sit on the
        // linear stretch of the sRGB curve.
        {"almost black", paletteOf({{10, 10, 10}, {230, 230, 230}, {0, 0, 0}, {230, 230, 230}, {10, 10, 10},
                                    {230, 230, 230}, {0, 90, 200}, {255, 255, 255}})},
        // A light grey theme with dark buttons: the ring cannot be darkened
        // clear of the buttons, so it lightens.
        {"grey, dark buttons", [] {
             QPalette palette = paletteOf({{125, 125, 125}, {0, 0, 0}, {120, 120, 120}, {0, 0, 0}, {90, 90, 90},
                                           {255, 255, 255}, {40, 90, 160}, {255, 255, 255}});
             const std::pair<QPalette::ColorRole, int> shades[] = {
                 {QPalette::Light, 130}, {QPalette::Midlight, 110}, {QPalette::Mid, 80}, {QPalette::Dark, 60}};
             for (const auto& [role, grey] : shades)
                 palette.setColor(role, QColor(grey, grey, grey));
             return palette;
         }()},
        {"black on white",
         paletteOf({Qt::white, Qt::black, Qt::white, Qt::black, Qt::white, Qt::black, Qt::black, Qt::white})},
        {"white on black",
         paletteOf({Qt::black, Qt::white, Qt::black, Qt::white, Qt::black, Qt::white, Qt::white, Qt::black})},
    };
    std::vector<Look> looks;
    for (const auto& [name, palette] : made)
        looks.push_back({QString::fromUtf8(name), QString(), palette});
    return looks;
}

// Every look Debian ships for Qt programs: the program's start (under the
// gtk3 platform theme, GTK's palette), Qt's own styles and adwaita-qt's in
// their own palettes, qt6ct's colour schemes and KDE's under Fusion (qt6ct's
// and KDE's platform themes apply a scheme to whatever style is chosen).
std::vector<Look> looks(const QString& startStyle, const QPalette& startPalette)
{
    std::vector<Look> all = {{"as started (" + startStyle + ")", startStyle, startPalette}};
    for (const char* style : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark", "Adwaita-HighContrast",
                              "Adwaita-HighContrastInverse"})
        all.push_back({style, style, standardPaletteOf(style)});
    for (auto& [file, palette] : qt6ctSchemes("/usr/share/qt6ct/colors"))
        all.push_back({"qt6ct " + file, "Fusion", palette});
    for (auto& [file, palette] : kdeSchemes("/usr/share/color-schemes"))
        all.push_back({"KDE " + file, "Fusion", palette});
    for (const char* style : {"", "Windows", "Adwaita-HighContrast"}) {
        for (Look& look : handMadeLooks()) {
            look.style = QString::fromLatin1(style);
            look.name += look.style.isEmpty() ? QString() : ", " + look.style;
            all.push_back(std::move(look));
        }
    }
    return all;
}

// Whether colour lies on the way from one colour to another (the same share
// of the way on every channel, to the nearest whole step).
bool onTheWay(const QColor& from, const QColor& to, const QColor& colour)
{
    const int ends[3][3] = {{from.red(), to.red(), colour.red()},
                            {from.green(), to.green(), colour.green()},
                            {from.blue(), to.blue(), colour.blue()}};
    const auto widest = std::max_element(std::begin(ends), std::end(ends), [](const auto& x, const auto& y) {
        return std::abs(x[1] - x[0]) < std::abs(y[1] - y[0]);
    });
    const double share = (*widest)[1] == (*widest)[0] ? 0.0
                                                      : double((*widest)[2] - (*widest)[0]) / ((*widest)[1] - (*widest)[0]);
    return share >= 0 && share <= 1 && std::all_of(std::begin(ends), std::end(ends), [share](const auto& c) {
               return std::abs(c[0] + (c[1] - c[0]) * share - c[2]) <= 1.0;
           });
}

class PaletteTest : public WindowTest {
protected:
    // The window as painted, and a control's rectangle in its pixels.
    QImage painted() const { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static QRect inPixels(const QWidget* control, const QImage& image)
    {
        const qreal ratio = image.devicePixelRatio();
        return QRect(control->geometry().topLeft() * ratio, control->geometry().size() * ratio);
    }
    // The strongest contrast of any pixel of the area against a colour.
    static double strongest(const QImage& image, const QRect& area, const QColor& against)
    {
        double best = 1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                best = std::max(best, contrastRatio(image.pixelColor(x, y), against));
        }
        return best;
    }
};

TEST_F(PaletteTest, RingStripAndTextsStandOutInEveryPalette)
{
    const QString startStyle = QApplication::style()->name();
    // A run under a desktop's theme tells which palette it must have started in.
    if (const QByteArray expected = qgetenv("KORNEMER_EXPECT_PALETTE"); !expected.isEmpty()) {
        const QColor started = QApplication::palette().color(QPalette::Window);
        const std::string shade = contrastRatio(started, Qt::black) < contrastRatio(started, Qt::white) ? "dark" : "light";
        EXPECT_EQ(shade, expected.toStdString())
            << started.name().toStdString();
    }
    const std::vector<Look> all = looks(startStyle, QApplication::palette());
    const auto counted = [&](const char* prefix) {
        return std::count_if(all.begin(), all.end(), [&](const Look& look) { return look.name.startsWith(prefix); });
    };
    if (KORNEMER_EVERY_STYLE) {
        EXPECT_GE(counted("qt6ct "), 7) << "qt6ct's colour schemes are installed";
        EXPECT_GE(counted("KDE "), 3) << "KDE's colour schemes are installed";
    }
    // The next test finds the style the program started with.
    const auto restore = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(startStyle)); });
    for (const Look& chosen : all) {
        SCOPED_TRACE(chosen.name.toStdString());
        QStyle* const style = QStyleFactory::create(chosen.style.isEmpty() ? startStyle : chosen.style);
        if (!style && !KORNEMER_EVERY_STYLE)
            continue;  // a style the package's build root does not have
        ASSERT_NE(style, nullptr) << "the style is installed";
        QApplication::setStyle(style);
        window->setPalette(chosen.palette);
        fill("", "", "");
        label("korni3")->clear();
        field("Text1")->setFocus();

        // korni3 blank: the strip fills its whole rectangle, in one colour.
        QImage image = painted();
        const QColor windowColour = image.pixelColor(1, 1);  // the window's face, clear of every control
        const QRect stripArea = inPixels(label("korni3"), image).adjusted(1, 1, -1, -1);
        const QColor strip = image.pixelColor(stripArea.center());
        EXPECT_EQ(strongest(image, stripArea, strip), 1.0) << "the blank strip is of one colour";
        EXPECT_GE(contrastRatio(QColor(255, 0, 0), strip), 3.0);
        // It is the palette's border shade, halfway from the window's face to
        // its mid shade, taken towards white or black only where the red
        // needs it.
        const QPalette used = label("korni3")->palette();
        const QColor face = used.color(QPalette::Window), mid = used.color(QPalette::Mid);
        const QColor border((face.red() + mid.red() + 1) / 2, (face.green() + mid.green() + 1) / 2,
                            (face.blue() + mid.blue() + 1) / 2);
        EXPECT_TRUE(onTheWay(border, Qt::white, strip) || onTheWay(border, Qt::black, strip))
            << strip.name().toStdString() << " from " << border.name().toStdString();
        if (contrastRatio(QColor(255, 0, 0), border) >= 3.0) {
            EXPECT_EQ(strip.name(), border.name());
        }

        // The focus ring of each control: its two outer pixels against the
        // same pixels unfocused and against the window.
        for (const char* name : {"Text1", "Text2", "Text3", "Command1"}) {
            const auto [unfocused, focused] = paintedUnfocusedAndFocused(name);
            ASSERT_FALSE(focused.isNull()) << name;
            ASSERT_EQ(focused.size(), unfocused.size());
            const int band = qRound(2 * focused.devicePixelRatio());
            const double weakestUnfocused =
                weakestAlongEdges(focused, band, [&](int x, int y) { return unfocused.pixelColor(x, y); });
            const double weakestWindow = weakestAlongEdges(focused, band, [&](int, int) { return windowColour; });
            EXPECT_GE(weakestUnfocused, 3.5) << name;
            // The ring is the highlight, made lighter or darker: it keeps its hue.
            const QColor ring = focused.pixelColor(0, focused.height() / 2);
            const QColor highlight = window->palette().color(QPalette::Highlight);
            EXPECT_TRUE(onTheWay(highlight, Qt::white, ring) || onTheWay(highlight, Qt::black, ring))
                << name << ": " << ring.name().toStdString() << " from " << highlight.name().toStdString();
            EXPECT_GE(weakestWindow, 3.5) << name;
            std::cout << chosen.name.toStdString() << ", " << name << ": ring " << weakestUnfocused << ":1 against unfocused, "
                      << weakestWindow << ":1 against the window\n";
        }

        // With no real roots, korni3 tells so: red on the strip; every
        // other label's text against the window.
        fill("1", "0", "1");
        QTest::mouseClick(button(), Qt::LeftButton);
        ASSERT_NE(label("korni3")->text().trimmed(), "");
        image = painted();
        const double red = strongest(image, inPixels(label("korni3"), image).adjusted(1, 1, -1, -1), strip);
        EXPECT_GE(red, 3.0);
        std::cout << chosen.name.toStdString() << ": korni3's red " << red << ":1 against its strip " << strip.name().toStdString()
                  << "\n";
        for (QLabel* shown : window->findChildren<QLabel*>()) {
            if (shown == label("korni3") || shown->text().trimmed().isEmpty())
                continue;
            EXPECT_GE(strongest(image, inPixels(shown, image), windowColour), 4.5) << shown->objectName().toStdString();
        }
    }
}

}  // namespace

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Every root text fits its label whole, measured in the layout's font: the
// widest text the root texts' form can give, at several screen densities,
// and real roots shown in the window at the density of the run.
#include <QAccessible>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <string>

#include "calc/number_text.h"
#include "calc/roots.h"
#include "tests/ui/window_fixture.h"
#include "ui/layout/control_font.h"
#include "ui/layout/layout_table.h"
#include "ui/layout/twips.h"

namespace {

// How far a text reaches from where it starts: its advance, or its ink
// where a glyph's overhangs it.
qreal reach(const QFontMetricsF& metrics, const QString& text)
{
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right());
}

// The widest text calc's bound allows, glyph by glyph: kRootTextDigits of
// the widest digit, a '-' sign, a ',' and an exponent mark 'e' with the
// wider of its signs.
qreal widestRootText(const QFontMetricsF& metrics)
{
    qreal digit = 0;
    for (const char d : std::string_view("0123456789"))
        digit = std::max(digit, reach(metrics, QString(QChar::fromLatin1(d))));
    return calc::kRootTextDigits * digit + reach(metrics, "-") + reach(metrics, ",") + reach(metrics, "e") +
           std::max(reach(metrics, "+"), reach(metrics, "-"));
}

// The texts of that shape in one piece, kerning and all: each digit
// repeated, with either exponent sign, and in fixed form.
QStringList widestTextsWritten()
{
    QStringList texts;
    const int mantissa = calc::kRootTextDigits - 2;
    for (char d = '0'; d <= '9'; ++d) {
        const QString digits(calc::kRootTextDigits, QChar::fromLatin1(d));
        const QString leading = "-" + digits.left(1) + "," + digits.left(mantissa - 1);
        texts << leading + "e+" + digits.left(2) << leading + "e-" + digits.left(2)
              << "-" + digits.left(1) + "," + digits.mid(1);
    }
    return texts;
}

const ui::ControlRow& rootRow(const char* name)
{
    return ui::kLayout.at(ui::rowOf(name));
}

class RootTextFit : public ::testing::TestWithParam<int> {};

// A screen of this density, with Qt's scaling off there, draws the label
// this many pixels wide and the font at this many pixels.
TEST_P(RootTextFit, WidestTextFitsTheLabelAtDensity)
{
    const int dpi = GetParam();
    QImage screen(1, 1, QImage::Format_ARGB32);
    screen.setDotsPerMeterX(qRound(dpi / 0.0254));
    screen.setDotsPerMeterY(qRound(dpi / 0.0254));
    ASSERT_EQ(screen.logicalDpiX(), dpi);
    for (const char* name : {"korni1", "korni2"}) {
        const ui::ControlRow& row = rootRow(name);
        const QFontMetricsF metrics(ui::controlFont(row.points, row.bold), &screen);
        const int width = ui::twipsToPixels(row.width, dpi);
        EXPECT_LE(widestRootText(metrics), width) << name << " at " << dpi << " dpi";
        for (const QString& text : widestTextsWritten())
            EXPECT_LE(reach(metrics, text), width) << text.toStdString() << " in " << name << " at " << dpi << " dpi";
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, RootTextFit, ::testing::Values(96, 120, 144, 192));

struct Equation {
    const char *a, *b, *c;
};

using RootTextFitWindow = WindowTest;

// Real roots, shown in the window as the run draws it (each ui run has its
// own density and pixel ratio): each text fits its label whole, and it is
// the one text calculateRoots gives and a screen reader reads.
TEST_F(RootTextFitWindow, ShownRootsFitTheirLabels)
{
    const Equation equations[] = {
        {"3e-20", "7", "1"},           {"-3e-20", "7", "1"},           {"3e-20", "-7", "1"},
        {"1", "0", "-1,2345678e-30"},  {"9,87654321e-38", "1", "0"},  {"1", "1,2345678e19", "1"},
        {"7", "1", "-1"},              {"3", "-1", "-1"},              {"2,5", "-7,25", "0,5"},
        {"1", "0", "-1,5e-44"},        {"-1", "3,3333333e-5", "7,7e-9"}, {"1", "-88888,888", "1"},
    };
    for (const Equation& equation : equations) {
        fill(equation.a, equation.b, equation.c);
        QTest::mouseClick(button(), Qt::LeftButton);
        const calc::RootTexts expected = calc::calculateRoots(equation.a, equation.b, equation.c);
        for (const auto& [name, text] : {std::pair{"korni1", expected.firstRoot}, std::pair{"korni2", expected.secondRoot}}) {
            QLabel* root = label(name);
            SCOPED_TRACE(std::string(name) + " of " + equation.a + ", " + equation.b + ", " + equation.c + ": " + text);
            EXPECT_EQ(root->text(), QString::fromStdString(text));
            EXPECT_EQ(QAccessible::queryAccessibleInterface(root)->text(QAccessible::Name), root->text());
            EXPECT_LE(reach(QFontMetricsF(root->font(), root), root->text()), root->contentsRect().width());
        }
    }
}

// The triple that once showed as "-2,3333334e+2(": typed on a Russian
// keyboard, with the Cyrillic е.
TEST_F(RootTextFitWindow, TheCutRootNowFits)
{
    type("Text1", QString::fromUtf8("3е-20"));
    type("Text2", "7");
    type("Text3", "1");
    QTest::mouseClick(button(), Qt::LeftButton);
    EXPECT_EQ(results(), QStringList({"0", "-2,333333e+20", " "}));
    QLabel* root = label("korni2");
    EXPECT_LE(reach(QFontMetricsF(root->font(), root), root->text()), root->contentsRect().width());
}

}  // namespace

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Keyboard focus: which controls take it and the order Tab walks.
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>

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
    // Neither default nor auto-default: a default button would be drawn with
    // a heavier frame and announced as the default, and in a dialog Enter in
    // a field would press it.
    EXPECT_FALSE(button()->isDefault());
    EXPECT_FALSE(button()->autoDefault());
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

struct ButtonKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
};

TEST_F(FocusTest, SpaceReturnAndEnterOnTheFocusedButtonPressItOnce)
{
    const ButtonKey keys[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier, 1},
        {"Return", Qt::Key_Return, Qt::NoModifier, 1},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, 0},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, 0},
    };
    for (const ButtonKey& pressed : keys) {
        SCOPED_TRACE(pressed.name);
        fill("1", "-3", "2");
        label("korni1")->clear();
        QSignalSpy clicks(button(), &QPushButton::clicked);
        button()->setFocus();
        QTest::keyClick(button(), pressed.key, pressed.modifiers);
        EXPECT_EQ(clicks.count(), pressed.clicks);
        EXPECT_EQ(label("korni1")->text(), pressed.clicks ? "2" : "");  // the calculation ran, or not
        EXPECT_EQ(focused(), "Command1");
    }
}

// A held key: one press, repeated releases and presses, then (after
// whileHeld) the last release. A key of the keyboard carries a scan code;
// X11 repeats it as release-press pairs, which Qt does not always mark as
// auto-repeated.
struct Hold {
    quint32 scanCode;  // 0: made by a program
    bool marked;       // the repeats are marked auto-repeated
};

void holdKey(
    QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, Hold hold, int repeats,
    const std::function<void()>& whileHeld = [] {})
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    const auto send = [&](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, key, modifiers, hold.scanCode, 0, 0, text, autoRepeat);
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, hold.marked);
        send(QEvent::KeyPress, hold.marked);
    }
    whileHeld();
    send(QEvent::KeyRelease, false);
}

TEST_F(FocusTest, AHeldKeyPressesTheButtonOnce)
{
    const ButtonKey keys[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier, 1},
        {"Shift+Space", Qt::Key_Space, Qt::ShiftModifier, 1},
        {"Return", Qt::Key_Return, Qt::NoModifier, 1},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, 0},
    };
    const std::pair<const char*, Hold> holds[] = {
        {"repeats marked", {0, true}},
        {"keyboard, repeats marked", {65, true}},
        {"keyboard, repeats unmarked", {65, false}},
    };
    auto* released = button()->findChild<QTimer*>(QStringLiteral("keyReleased"));
    ASSERT_NE(released, nullptr);
    fill("1", "-3", "2");
    button()->setFocus();
    for (const auto& [holdName, hold] : holds) {
        for (const ButtonKey& held : keys) {
            SCOPED_TRACE(std::string(held.name) + ", " + holdName);
            QSignalSpy clicks(button(), &QPushButton::clicked);
            // Pressed while the key is held, as Qt's own Space shows it.
            holdKey(button(), held.key, held.modifiers, hold, 20,
                    [&] { EXPECT_EQ(button()->isDown(), held.clicks == 1); });
            EXPECT_EQ(clicks.count(), held.clicks);
            // Once the key is up, the button is up, and the next keystroke presses again.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !released->isActive(); }));
            EXPECT_FALSE(button()->isDown());
            holdKey(button(), held.key, held.modifiers, hold, 0);
            EXPECT_EQ(clicks.count(), 2 * held.clicks);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !released->isActive(); }));
        }
    }
}

// WCAG 2.2's contrast ratio of two sRGB colours, from their relative luminance.
double contrastRatio(const QColor& first, const QColor& second)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

// The focus indicator, pixel by pixel against the same control unfocused:
// along every edge, the outer two pixels (in device pixels, scaled with the
// screen) stand at least 3:1 against what they show without the focus. The
// grab is of the control alone, so the indicator is inside its rectangle.
TEST_F(FocusTest, FocusIndicatorIsTwoPixelsAtThreeToOne)
{
    for (const char* name : {"Text1", "Text2", "Text3", "Command1"}) {
        SCOPED_TRACE(name);
        QWidget* focusable = control(name);
        field(name == std::string_view("Text3") ? "Text1" : "Text3")->setFocus();  // the focus elsewhere
        ASSERT_FALSE(focusable->hasFocus());
        const QImage unfocused = focusable->grab().toImage().convertToFormat(QImage::Format_RGB32);
        focusable->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return focusable->hasFocus(); }));
        const QImage focused = focusable->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(focused.size(), unfocused.size());

        const int band = qRound(2 * focused.devicePixelRatio());
        double weakest = 100;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                const bool inBand = x < band || y < band || x >= focused.width() - band || y >= focused.height() - band;
                if (inBand)
                    weakest = std::min(weakest, contrastRatio(focused.pixelColor(x, y), unfocused.pixelColor(x, y)));
            }
        }
        EXPECT_GE(weakest, 3.0);
        RecordProperty(std::string(name) + "_weakest_contrast", std::to_string(weakest));
        std::cout << name << ": weakest contrast in the " << band << "-pixel band " << weakest << ":1\n";
    }
}

// The ring's colour is the palette's highlight, darkened step by step
// (QColor::darker(120)) only until it stands at least 3.5:1 against every
// colour an unfocused control shows at its edge: the highlight's own hue,
// no darker than it needs.
TEST_F(FocusTest, FocusRingIsTheHighlightDarkenedAsFarAsNeeded)
{
    QLineEdit* focused = field("Text2");
    focused->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused->hasFocus(); }));
    const QPalette palette = focused->palette();
    const QColor unfocused[] = {palette.color(QPalette::Base), palette.color(QPalette::Button),
                                palette.color(QPalette::Window), palette.color(QPalette::Mid),
                                palette.color(QPalette::Dark)};
    QColor expected = palette.color(QPalette::Highlight);
    while (!std::all_of(std::begin(unfocused), std::end(unfocused),
                        [&](const QColor& other) { return contrastRatio(expected, other) >= 3.5; }))
        expected = expected.darker(120);
    const QImage drawn = focused->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(drawn.pixelColor(0, drawn.height() / 2).name(), expected.name());
}

}  // namespace

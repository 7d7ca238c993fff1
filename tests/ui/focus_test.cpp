// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// Keyboard focus: which controls take it and the order Tab walks.
#include <QDialog>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "tests/ui/wcag_contrast.h"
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
    const auto send = [&](QEvent::Type type, bool autoRepeat) {
        sendKey(target, type, key, modifiers, hold.scanCode, autoRepeat);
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

// Two keys held together, the first released while the second is held:
// each press is a keystroke of its own, and the first key's release
// presses nothing and leaves the button down, held by the second key.
TEST_F(FocusTest, TwoKeysHeldTogetherPressOncePerKey)
{
    struct Key {
        Qt::Key key;
        quint32 scanCode;  // 0: made by a program
    };
    const std::pair<Key, Key> pairs[] = {
        {{Qt::Key_Space, 65}, {Qt::Key_Return, 36}},
        {{Qt::Key_Return, 36}, {Qt::Key_Space, 65}},
        {{Qt::Key_Space, 0}, {Qt::Key_Return, 0}},
    };
    auto* released = button()->findChild<QTimer*>(QStringLiteral("keyReleased"));
    ASSERT_NE(released, nullptr);
    fill("1", "-3", "2");
    button()->setFocus();
    for (const auto& [first, second] : pairs) {
        SCOPED_TRACE(QKeySequence(first.key).toString().toStdString() + " then " +
                     QKeySequence(second.key).toString().toStdString() + ", scan code " +
                     std::to_string(first.scanCode));
        QSignalSpy clicks(button(), &QPushButton::clicked);
        const auto send = [&](QEvent::Type type, const Key& k) {
            sendKey(button(), type, k.key, Qt::NoModifier, k.scanCode);
        };
        send(QEvent::KeyPress, first);
        send(QEvent::KeyPress, second);
        send(QEvent::KeyRelease, first);
        EXPECT_EQ(clicks.count(), 2);
        EXPECT_TRUE(button()->isDown());
        send(QEvent::KeyRelease, second);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !released->isActive(); }));
        EXPECT_FALSE(button()->isDown());
        EXPECT_EQ(clicks.count(), 2);
    }
}

// Rolling keystrokes: the focus leaves the button before the key is up,
// whose release then goes to the field; or the key is up and the focus
// goes away and comes back sooner than the repeat gap. Either way the next
// keystroke on the button presses it again.
TEST_F(FocusTest, AKeystrokeEndsWhereTheFocusLeavesTheButton)
{
    const std::pair<const char*, bool> cases[] = {{"released in the field", true}, {"released on the button", false}};
    const auto send = [](QWidget* target, QEvent::Type type) {
        QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, 65, 0, 0, QStringLiteral(" "));
        QApplication::sendEvent(target, &event);
    };
    auto* released = button()->findChild<QTimer*>(QStringLiteral("keyReleased"));
    ASSERT_NE(released, nullptr);
    fill("1", "-3", "2");
    for (const auto& [name, releasedInField] : cases) {
        SCOPED_TRACE(name);
        button()->setFocus();
        QSignalSpy clicks(button(), &QPushButton::clicked);
        send(button(), QEvent::KeyPress);
        if (!releasedInField)
            send(button(), QEvent::KeyRelease);
        QTest::keyClick(button(), Qt::Key_Tab);
        ASSERT_EQ(focused(), "Text1");
        if (releasedInField)
            send(field("Text1"), QEvent::KeyRelease);
        QTest::keyClick(field("Text1"), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(focused(), "Command1");
        EXPECT_FALSE(button()->isDown());
        send(button(), QEvent::KeyPress);
        send(button(), QEvent::KeyRelease);
        EXPECT_EQ(clicks.count(), 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !released->isActive(); }));
    }
}

// A keystroke that ends away from the button: its key pressed on the
// button, the focus then taken away (by Tab, another window, a dialog) and
// the key released there. The focus back on the button, its next tap
// presses it, and nothing looks held meanwhile.
struct AwayFromTheButton {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Takes the focus away while the key is held; returns where the key's
    // release goes, and gives the focus back by `back`.
    std::function<QWidget*(std::function<void()>& back)> away;
};

TEST_F(FocusTest, AKeystrokeEndedAwayLeavesNothingHeld)
{
    const auto byTab = [](std::function<void()>& back) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        back = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); };
        return QApplication::focusWidget();
    };
    QWidget other;  // another program's window, as Alt+Tab brings it
    QDialog dialog(window.get());
    dialog.setWindowModality(Qt::ApplicationModal);
    QPushButton inDialog(QStringLiteral("OK"), &dialog);  // which takes the focus
    const auto toWindow = [](QWidget& shown, QWidget& main, std::function<void()>& back) {
        shown.show();
        shown.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &shown; }));
        back = [&] {
            shown.hide();
            main.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        };
        return QApplication::focusWidget() ? QApplication::focusWidget() : &shown;
    };
    const AwayFromTheButton ways[] = {
        {"Space, then Tab", Qt::Key_Space, Qt::NoModifier, byTab},
        {"Return, then Tab", Qt::Key_Return, Qt::NoModifier, byTab},
        {"Space, then another window", Qt::Key_Space, Qt::NoModifier,
         [&](std::function<void()>& back) { return toWindow(other, *window, back); }},
        {"keypad Enter, then a dialog", Qt::Key_Enter, Qt::KeypadModifier,
         [&](std::function<void()>& back) { return toWindow(dialog, *window, back); }},
    };
    constexpr quint32 kScanCode = 65;  // a key of the keyboard
    auto* released = button()->findChild<QTimer*>(QStringLiteral("keyReleased"));
    ASSERT_NE(released, nullptr);
    for (const AwayFromTheButton& way : ways) {
        SCOPED_TRACE(way.name);
        fill("1", "-3", "2");
        button()->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return button()->hasFocus(); }));
        QSignalSpy clicks(button(), &QPushButton::clicked);
        sendKey(button(), QEvent::KeyPress, way.key, way.modifiers, kScanCode);
        EXPECT_EQ(clicks.count(), 1);
        std::function<void()> back;
        QWidget* releasedIn = way.away(back);
        EXPECT_FALSE(button()->hasFocus());
        EXPECT_FALSE(button()->isDown());
        sendKey(releasedIn, QEvent::KeyRelease, way.key, way.modifiers, kScanCode);
        back();
        ASSERT_TRUE(QTest::qWaitFor([&] { return button()->hasFocus(); }));
        EXPECT_FALSE(button()->isDown());
        sendKey(button(), QEvent::KeyPress, way.key, way.modifiers, kScanCode);
        EXPECT_EQ(clicks.count(), 2);  // the first tap presses
        sendKey(button(), QEvent::KeyRelease, way.key, way.modifiers, kScanCode);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !released->isActive(); }));
        EXPECT_FALSE(button()->isDown());
    }
}

// One thing the user does: a key pressed and released (with its text), a
// key only pressed, or a click near the left edge of a field.
struct Input {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    const char* clicked = nullptr;
    bool released = true;
};

const Input tab{Qt::Key_Tab, Qt::NoModifier, {}};
const Input backtab{Qt::Key_Backtab, Qt::ShiftModifier, {}};
const Input home{Qt::Key_Home, Qt::NoModifier, {}};
const Input tabDown{Qt::Key_Tab, Qt::NoModifier, {}, nullptr, false};
const Input backspace{Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")};
const Input shiftHome{Qt::Key_Home, Qt::ShiftModifier, {}};

Input typed(QChar character)
{
    return {Qt::Key_unknown, Qt::NoModifier, QString(character), nullptr};
}

Input clickInto(const char* name)
{
    return {Qt::Key_unknown, Qt::NoModifier, {}, name};
}

struct TypedAhead {
    const char* name;
    QStringList before;
    std::vector<Input> inputs;  // from Text1; a string's characters one key each
    QStringList after;
    const char* focus;
    QString selected;  // in the focused field
};

// Keys and clicks queued behind a Tab, as when the user types ahead of a
// busy window, end as the same ones given one at a time: each meets the
// selection the Tab made.
TEST_F(FocusTest, InputQueuedBehindATabEndsAsInputGivenOneAtATime)
{
    const auto keys = [](std::initializer_list<std::variant<Input, const char*>> parts) {
        std::vector<Input> inputs;
        for (const auto& part : parts) {
            if (const auto* text = std::get_if<const char*>(&part)) {
                for (const QChar character : QString::fromUtf8(*text))
                    inputs.push_back(typed(character));
            } else {
                inputs.push_back(std::get<Input>(part));
            }
        }
        return inputs;
    };
    const TypedAhead cases[] = {
        {"a sign into an empty field", {"1", "", ""}, keys({tab, "-3"}), {"1", "-3", ""}, "Text2", ""},
        {"over the text Tab selects", {"1", "7", "2"}, keys({tab, "-3"}), {"1", "-3", "2"}, "Text2", ""},
        {"three coefficients in a row", {"", "", ""}, keys({"1", tab, "-3", tab, "2"}), {"1", "-3", "2"}, "Text3", ""},
        {"Home after Tab", {"1", "25", ""}, keys({tab, home, "-"}), {"1", "-25", ""}, "Text2", ""},
        {"a click after Tab", {"1", "25", ""}, keys({tab, clickInto("Text2"), "-"}), {"1", "-25", ""}, "Text2", ""},
        // The field hears of no key before the click.
        {"a click with Tab still down",
         {"1", "25", ""},
         keys({tabDown, clickInto("Text2"), "-"}),
         {"1", "-25", ""},
         "Text2",
         ""},
        {"Tab, Tab and back", {"1", "2", "3"}, keys({tab, tab, backtab, "5"}), {"1", "5", "3"}, "Text2", ""},
        {"the last Tab still selects", {"1", "2", "3"}, keys({tab, "9", tab}), {"1", "9", "3"}, "Text3", "3"},
        // Typed characters queued behind one another reach the field at
        // once; what comes after them meets them all typed.
        {"a run, Tab, a run", {"", "", ""}, keys({"12", tab, "34"}), {"12", "34", ""}, "Text2", ""},
        {"a run, then Home", {"", "", ""}, keys({"25", home, "-"}), {"-25", "", ""}, "Text1", ""},
        {"a run, then Backspace", {"", "", ""}, keys({"123", backspace, "4"}), {"124", "", ""}, "Text1", ""},
        {"a run, then a click at the start", {"", "", ""}, keys({"25", clickInto("Text1"), "-"}), {"-25", "", ""},
         "Text1", ""},
        {"a run, then Shift+Home", {"", "", ""}, keys({"99", shiftHome}), {"99", "", ""}, "Text1", "99"},
        {"a run over the text Tab selects", {"1", "7", ""}, keys({tab, "-35", tab}), {"1", "-35", ""}, "Text3", ""},
    };
    // Timed as the window system times its events.
    quint64 clock = 0;
    const auto timed = [&clock](QInputEvent* event) {
        event->setTimestamp(++clock);
        return event;
    };
    const auto post = [&](const Input& input) {
        QWindow* target = window->windowHandle();
        if (input.clicked) {
            QWidget* clicked = field(input.clicked);
            const QPointF at = clicked->mapTo(window.get(), QPointF(2, clicked->height() / 2.0));
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QCoreApplication::postEvent(
                    target, timed(new QMouseEvent(type, at, window->mapToGlobal(at), Qt::LeftButton,
                                                  type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton)
                                                                                   : Qt::MouseButtons(Qt::NoButton),
                                                  Qt::NoModifier)));
            }
            return;
        }
        QCoreApplication::postEvent(target,
                                    timed(new QKeyEvent(QEvent::KeyPress, input.key, input.modifiers, input.text)));
        if (input.released)
            QCoreApplication::postEvent(
                target, timed(new QKeyEvent(QEvent::KeyRelease, input.key, input.modifiers, input.text)));
    };
    // Posted events and the zero timers they start run in order; three
    // rounds leave none of either.
    const auto drain = [] {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    };
    for (const TypedAhead& example : cases) {
        for (const bool queued : {false, true}) {
            SCOPED_TRACE(std::string(example.name) + (queued ? ", queued" : ", one at a time"));
            fill(example.before[0], example.before[1], example.before[2]);
            field("Text1")->setFocus();
            field("Text1")->end(false);
            drain();
            for (const Input& input : example.inputs) {
                post(input);
                if (!queued)
                    drain();
            }
            drain();
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab);  // a key left down
            EXPECT_EQ(QStringList({field("Text1")->text(), field("Text2")->text(), field("Text3")->text()}),
                      example.after);
            EXPECT_EQ(focused(), example.focus);
            EXPECT_EQ(field(example.focus)->selectedText(), example.selected);
        }
    }
}

// The focus indicator, pixel by pixel against the same control unfocused:
// along every edge, the outer two pixels (in device pixels, scaled with the
// screen) stand at least 3:1 against what they show without the focus. The
// grab is of the control alone, so the indicator is inside its rectangle.
TEST_F(FocusTest, FocusIndicatorIsTwoPixelsAtThreeToOne)
{
    for (const char* name : {"Text1", "Text2", "Text3", "Command1"}) {
        SCOPED_TRACE(name);
        const auto [unfocused, focused] = paintedUnfocusedAndFocused(name);
        ASSERT_FALSE(focused.isNull());
        ASSERT_EQ(focused.size(), unfocused.size());

        const int band = qRound(2 * focused.devicePixelRatio());
        const double weakest =
            weakestAlongEdges(focused, band, [&](int x, int y) { return unfocused.pixelColor(x, y); });
        EXPECT_GE(weakest, 3.0);
        RecordProperty(std::string(name) + "_weakest_contrast", std::to_string(weakest));
        std::cout << name << ": weakest contrast in the " << band << "-pixel band " << weakest << ":1\n";
    }
}

}  // namespace

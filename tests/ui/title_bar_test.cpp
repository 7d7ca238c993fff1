// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// The title bar the window draws itself where nothing else draws one: the
// caption, the close button, the content below it as laid out, and nothing
// of it in the focus chain or in what a screen reader reads. Made here on
// the window as the program makes it there (the platforms these tests run
// on leave the bar to the window manager, or have none).
#include <QAccessible>
#include <QMouseEvent>
#include <QTimer>

#include <cstdlib>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

#include "tests/ui/wcag_contrast.h"
#include "tests/ui/window_fixture.h"
#include "ui/layout/layout_table.h"
#include "ui/window/drawn_title_bar.h"

namespace {

using ui::DrawnTitleBar;

// What a reader walking the window meets, by object name.
QStringList accessibleChildren(QWidget& window)
{
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
    QStringList names;
    for (int i = 0; frame && i < frame->childCount(); ++i)
        names.append(frame->child(i) ? frame->child(i)->object()->objectName() : QStringLiteral("(null)"));
    return names;
}

QString focused()
{
    const QWidget* widget = QApplication::focusWidget();
    return widget ? widget->objectName() : QString();
}

class TitleBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<ui::MainWindow>();
        contentSize = window->size();
        for (QWidget* child : children())
            laidOut[child] = child->geometry();
        bar = new DrawnTitleBar(*window);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    std::vector<QWidget*> children() const
    {
        const auto found = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        std::vector<QWidget*> controls(found.begin(), found.end());
        std::erase(controls, bar);
        return controls;
    }

    std::unique_ptr<ui::MainWindow> window;
    DrawnTitleBar* bar = nullptr;
    QSize contentSize;
    std::map<QWidget*, QRect> laidOut;  // each control's place before the bar came
};

TEST_F(TitleBarTest, ShowsTheWholeCaptionCentredBesideOneCloseButton)
{
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(ui::kCaption));
    EXPECT_EQ(bar->shownCaption(), window->windowTitle());
    EXPECT_NEAR(bar->captionRect().center().x(), bar->rect().center().x(), 1);
    EXPECT_LE(bar->captionRect().right(), bar->closeButtonRect().left());
    EXPECT_TRUE(bar->rect().contains(bar->closeButtonRect()));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(TitleBarTest, TheContentKeepsItsLayoutBelowTheBar)
{
    const int border = DrawnTitleBar::kBorder;
    EXPECT_EQ(bar->geometry(), QRect(border, border, contentSize.width(), bar->height()));
    EXPECT_EQ(window->size(), contentSize + QSize(2 * border, 2 * border + bar->height()));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "still of fixed size";
    const QPoint shift(border, border + bar->height());
    for (QWidget* control : children())
        EXPECT_EQ(control->geometry(), laidOut.at(control).translated(shift)) << control->objectName().toStdString();
}

TEST_F(TitleBarTest, TakesNoFocusAndLeavesTheTabOrderAlone)
{
    EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->captionRect().center());
    QTest::mousePress(bar, Qt::LeftButton, {}, bar->closeButtonRect().center());
    QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->captionRect().center());
    ASSERT_EQ(focused(), "Text1");
    for (const char* next : {"Text2", "Text3", "Command1", "Text1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(focused(), next);
    }
}

TEST_F(TitleBarTest, AScreenReaderReadsTheWindowAsWithoutIt)
{
    ui::MainWindow without;
    EXPECT_EQ(accessibleChildren(*window), accessibleChildren(without));
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
    EXPECT_EQ(frame->indexOfChild(QAccessible::queryAccessibleInterface(bar)), -1);
}

// Clicks on the bar with a button, pressed at one place and released at
// another, and whether the window closed.
struct Click {
    const char* name;
    Qt::MouseButton button;
    bool pressOnClose, releaseOnClose;
    bool closes;
};

void PrintTo(const Click& click, std::ostream* out)
{
    *out << click.name;
}

class TitleBarClickTest : public TitleBarTest, public ::testing::WithParamInterface<Click> {};

TEST_P(TitleBarClickTest, OnlyALeftClickOnTheCloseButtonCloses)
{
    const Click& click = GetParam();
    const QPoint close = bar->closeButtonRect().center();
    const QPoint elsewhere = bar->captionRect().center();
    QTest::mousePress(bar, click.button, {}, click.pressOnClose ? close : elsewhere);
    QTest::mouseMove(bar, click.releaseOnClose ? close : elsewhere);
    QTest::mouseRelease(bar, click.button, {}, click.releaseOnClose ? close : elsewhere);
    EXPECT_EQ(!window->isVisible(), click.closes);
}

INSTANTIATE_TEST_SUITE_P(Clicks, TitleBarClickTest,
                         ::testing::Values(Click{"on_close", Qt::LeftButton, true, true, true},
                                           Click{"off_the_button", Qt::LeftButton, true, false, false},
                                           Click{"onto_the_button", Qt::LeftButton, false, true, false},
                                           Click{"right_button", Qt::RightButton, true, true, false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(TitleBarTest, TheCloseButtonEndsTheProgramAsClosingTheWindowDoes)
{
    QTimer::singleShot(0, bar, [this] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->closeButtonRect().center()); });
    EXPECT_EQ(runLoop(), 0);
}

// The caption kept whole where it fits beside the close button, moved off
// the centre where it must, and cut short only where it cannot fit: never
// under the button. The bar's widths are made from the caption's own.
struct Room {
    const char* name;
    // the bar's width from the caption's, the room the caption must leave
    // on the button's side, and the margin on the other
    int (*width)(int caption, int besideButton, int margin);
    bool whole, centred;
};

void PrintTo(const Room& room, std::ostream* out)
{
    *out << room.name;
}

class CaptionRoomTest : public ::testing::TestWithParam<Room> {};

TEST_P(CaptionRoomTest, TheCaptionStaysClearOfTheCloseButton)
{
    const Room& room = GetParam();
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(ui::kCaption));
    window.setFixedSize(100, 100);
    auto* bar = new DrawnTitleBar(window);
    const int caption = bar->fontMetrics().horizontalAdvance(window.windowTitle());
    const int margin = bar->closeButtonRect().top();
    const int besideButton = bar->width() - bar->closeButtonRect().left() + margin;
    bar->resize(room.width(caption, besideButton, margin), bar->height());

    EXPECT_EQ(bar->shownCaption() == window.windowTitle(), room.whole) << bar->shownCaption().toStdString();
    EXPECT_EQ(std::abs(bar->captionRect().center().x() - bar->rect().center().x()) <= 1, room.centred);
    EXPECT_LE(bar->captionRect().right(), bar->closeButtonRect().left());
    EXPECT_GE(bar->captionRect().left(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, CaptionRoomTest,
    ::testing::Values(
        Room{"wide", [](int caption, int beside, int) { return caption + 2 * beside + 4; }, true, true},
        Room{"beside_the_button", [](int caption, int beside, int margin) { return margin + caption + beside + 2; },
             true, false},
        Room{"too_narrow", [](int caption, int beside, int) { return caption / 2 + beside; }, false, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The close button lights up while the pointer is over it, and only then,
// and shows itself held while a press on it lasts. The pointer's moves are
// sent to the bar, as the window sends them (a real pointer on X11 moves
// only as the server and other clients let it).
TEST_F(TitleBarTest, TheCloseButtonLightsUpUnderThePointer)
{
    const QRect close = bar->closeButtonRect();
    // Inside the button's round face, clear of its cross.
    const QPoint face = close.center() + QPoint(close.width() * 3 / 8, 0);
    const auto shown = [&] {
        const QImage image = bar->grab().toImage();
        return image.pixelColor((QPointF(face) * image.devicePixelRatio()).toPoint());
    };
    const auto moveTo = [&](QPoint point, Qt::MouseButtons held = Qt::NoButton) {
        QMouseEvent move(QEvent::MouseMove, point, bar->mapToGlobal(point), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
    };
    const QColor idle = shown();
    moveTo(close.center());
    const QColor hovered = shown();
    EXPECT_NE(hovered, idle);
    // Held down, it darkens further; let go off it, it closes nothing.
    QTest::mousePress(bar, Qt::LeftButton, {}, close.center());
    EXPECT_NE(shown(), hovered);
    EXPECT_NE(shown(), idle);
    moveTo(bar->captionRect().center(), Qt::LeftButton);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->captionRect().center());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shown(), idle);
    // Off the bar straight from the button.
    moveTo(close.center());
    EXPECT_EQ(shown(), hovered);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(bar, &leave);
    EXPECT_EQ(shown(), idle);
}

// Light and dark: the bar in the window's colour, its caption and cross in
// the window's text colour, and a border that shows the window on a black
// desktop and a white one, where the window's own colour would not.
struct Shade {
    const char* name;
    QColor window, text;
};

void PrintTo(const Shade& shade, std::ostream* out)
{
    *out << shade.name;
}

class TitleBarPaletteTest : public TitleBarTest, public ::testing::WithParamInterface<Shade> {};

TEST_P(TitleBarPaletteTest, DrawsInThePalettesColours)
{
    const Shade& shade = GetParam();
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, shade.window);
    palette.setColor(QPalette::WindowText, shade.text);
    window->setPalette(palette);
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    const auto at = [&](QPoint point) { return image.pixelColor((QPointF(point) * ratio).toPoint()); };

    const QPoint inBar = bar->mapTo(window.get(), QPoint(2, 2));
    EXPECT_EQ(at(inBar), shade.window);
    double strongestCaption = 1, strongestCross = 1;
    for (const QRect& area : {bar->captionRect(), bar->closeButtonRect()}) {
        double& strongest = area == bar->captionRect() ? strongestCaption : strongestCross;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                strongest = std::max(strongest, contrastRatio(at(bar->mapTo(window.get(), QPoint(x, y))), shade.window));
        }
    }
    EXPECT_GE(strongestCaption, 4.5);
    EXPECT_GE(strongestCross, 4.5);
    const QColor border = at(QPoint(0, window->height() / 2));
    for (const QColor desktop : {QColor(Qt::black), QColor(Qt::white)}) {
        EXPECT_GE(std::max(contrastRatio(border, desktop), contrastRatio(shade.window, desktop)), 3.0)
            << "on " << desktop.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Shades, TitleBarPaletteTest,
                         ::testing::Values(Shade{"light", QColor(0xef, 0xef, 0xef), QColor(Qt::black)},
                                           Shade{"dark", QColor(0x30, 0x30, 0x30), QColor(Qt::white)}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace

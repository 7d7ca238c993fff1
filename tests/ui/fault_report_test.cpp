// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// A fault is reported in a modal message naming its kind; dismissing it
// ends the program with status 1. The program's own loop here is
// QApplication::exec(), as in main().
#include <QFontInfo>
#include <QMessageBox>
#include <QTimer>

#include <functional>

#include "tests/ui/window_fixture.h"
#include "ui/fault/fault_report.h"

namespace {

struct FaultCase {
    QString a, b, c;
    const char* kind;
    const char* report;  // the whole text shown, its two lines and the informative line
};

void PrintTo(const FaultCase& c, std::ostream* out)
{
    const auto shown = [](const QString& text) {
        return text.size() > 20 ? QString::number(text.size()) + " characters" : '"' + text + '"';
    };
    *out << c.kind << " from " << shown(c.a).toStdString() << ", " << shown(c.b).toStdString() << ", "
         << shown(c.c).toStdString();
}

// What the report showed, read while it was on the screen.
struct SeenReport {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
    bool windowVisible = false;
    QWidget* parent = nullptr;
    bool centredOnWindow = false;
    QString family;
    QStringList results;
};

// Runs the program's loop as runLoop does, and calls `shown` with the
// report once it shows (a watch of this call's own).
int runLoopOnceReportShows(const std::function<void(QMessageBox& box)>& shown)
{
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        watcher.stop();
        shown(*box);
    });
    watcher.start(10);
    return runLoop();
}

class FaultReportTest : public WindowTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    // Presses the button inside the program's loop, dismisses the report
    // when it shows, and returns the loop's exit status.
    int pressAndDismiss(SeenReport& seen)
    {
        QTimer::singleShot(0, button(), [this] { QTest::mouseClick(button(), Qt::LeftButton); });
        QTimer watcher;  // this call's own, like runLoop's limit
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            watcher.stop();
            seen = {box->text() + '\n' + box->informativeText(),
                    box->icon(),
                    box->standardButtons(),
                    box->windowModality(),
                    window->isVisible(),
                    box->parentWidget(),
                    window->frameGeometry().contains(box->frameGeometry().center()),
                    QFontInfo(box->font()).family(),
                    results()};
            box->button(QMessageBox::Ok)->click();
        });
        watcher.start(10);
        return runLoop();
    }
};

TEST_P(FaultReportTest, NamesTheKindAndEndsWithStatusOne)
{
    fill("1", "-3", "2");
    QTest::mouseClick(button(), Qt::LeftButton);
    const FaultCase& p = GetParam();
    fill(p.a, p.b, p.c);

    SeenReport seen;
    EXPECT_EQ(pressAndDismiss(seen), 1);
    EXPECT_EQ(seen.text, QString::fromUtf8(p.report));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    EXPECT_TRUE(seen.windowVisible);
    EXPECT_EQ(seen.parent, window.get());  // over the window, not wherever the screen's centre is
    EXPECT_TRUE(seen.centredOnWindow);
    EXPECT_EQ(seen.family, QFontInfo(label("Label6")->font()).family());  // the window's face
    EXPECT_EQ(seen.results, QStringList({"2", "1", " "}));                // a fault writes nothing
}

// Each report names its kind; a fault in reading a text names its coefficient.
constexpr char kNotANumberA[] = "Ошибка NotANumber.\nКоэффициент a не является числом. "
                                "Число, например 2,5 или -1e3.\nПрограмма будет закрыта.";
constexpr char kNotANumberB[] = "Ошибка NotANumber.\nКоэффициент b не является числом. "
                                "Число, например 2,5 или -1e3.\nПрограмма будет закрыта.";
constexpr char kOverflowA[] = "Ошибка Overflow.\nКоэффициент a вышел за пределы допустимого диапазона чисел "
                              "(около 3,4e+38).\nПрограмма будет закрыта.";
constexpr char kOverflowC[] = "Ошибка Overflow.\nКоэффициент c вышел за пределы допустимого диапазона чисел "
                              "(около 3,4e+38).\nПрограмма будет закрыта.";
constexpr char kOverflow[] = "Ошибка Overflow.\nЗначение вышло за пределы допустимого диапазона чисел "
                             "(около 3,4e+38).\nПрограмма будет закрыта.";
constexpr char kDivisionByZero[] = "Ошибка DivisionByZero.\nДеление на ноль: при a = 0 уравнение не квадратное."
                                   "\nПрограмма будет закрыта.";
constexpr char kInvalidOperation[] = "Ошибка InvalidOperation.\nНоль, делённый на ноль: результат не определён. "
                                     "При a = 0 уравнение не квадратное.\nПрограмма будет закрыта.";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kinds, FaultReportTest, ::testing::Values(
    FaultCase{"", "", "", "NotANumber", kNotANumberA},
    FaultCase{"1", "x", "1e99", "NotANumber", kNotANumberB},   // the first bad text decides
    FaultCase{QString(1'000'000, QLatin1Char('x')), "1", "1", "NotANumber", kNotANumberA},
    FaultCase{"1" + QString(1'000'000, QLatin1Char('0')), "1", "1", "Overflow", kOverflowA},
    FaultCase{"1", "1", "-1e39", "Overflow", kOverflowC},
    FaultCase{"1", "1e20", "1", "Overflow", kOverflow},         // D, not a coefficient
    FaultCase{"0", "-5", "1", "DivisionByZero", kDivisionByZero},
    FaultCase{"0", "0", "1", "InvalidOperation", kInvalidOperation}));
// clang-format on

// A fault that names no coefficient, as a caller of reportFault may pass:
// the report says what was wrong without naming one.
using FaultReportWordsTest = WindowTest;

TEST_F(FaultReportWordsTest, AFaultOfNoCoefficientSaysSoInItsWords)
{
    const std::pair<calc::FaultKind, const char*> faults[] = {
        {calc::FaultKind::NotANumber, "Ошибка NotANumber.\nОдин из коэффициентов не является числом. "
                                      "Число, например 2,5 или -1e3.\nПрограмма будет закрыта."},
        {calc::FaultKind::Overflow, kOverflow},
    };
    for (const auto& [kind, report] : faults) {
        SCOPED_TRACE(report);
        const calc::CalcFault fault(kind);
        QTimer::singleShot(0, window.get(), [&] { ui::reportFault(window.get(), fault); });
        QString seen;
        const int status = runLoopOnceReportShows([&](QMessageBox& box) {
            seen = box.text() + '\n' + box.informativeText();
            box.button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(status, 1);
        EXPECT_EQ(seen, QString::fromUtf8(report));
    }
}

// The key that opens the report, held: its repeats (release-press pairs,
// marked or not) leave the report shown; a keystroke begun while it shows
// dismisses it, and the program ends with status 1.
struct HeldOpening {
    const char* name;
    Qt::Key held;
    Qt::KeyboardModifiers heldModifiers;
    quint32 scanCode;  // 0: made by a program, whose repeats Qt always marks
    bool marked;
    Qt::KeyboardModifiers repeatModifiers;  // a modifier pressed while the key repeats
    Qt::Key dismissing;
    Qt::KeyboardModifiers dismissingModifiers;
};

using HeldKeyReportTest = WindowTest;

TEST_F(HeldKeyReportTest, RepeatsOfTheOpeningKeyLeaveTheReportShown)
{
    const HeldOpening openings[] = {
        {"Return, repeats unmarked", Qt::Key_Return, Qt::NoModifier, 36, false, Qt::NoModifier, Qt::Key_Return,
         Qt::NoModifier},
        {"keypad Enter, repeats unmarked", Qt::Key_Enter, Qt::KeypadModifier, 104, false, Qt::KeypadModifier,
         Qt::Key_Enter, Qt::KeypadModifier},
        {"Space, repeats unmarked", Qt::Key_Space, Qt::NoModifier, 65, false, Qt::NoModifier, Qt::Key_Space,
         Qt::NoModifier},
        {"Return, repeats marked", Qt::Key_Return, Qt::NoModifier, 36, true, Qt::NoModifier, Qt::Key_Escape,
         Qt::NoModifier},
        {"Return, Ctrl pressed while it repeats", Qt::Key_Return, Qt::NoModifier, 36, true, Qt::ControlModifier,
         Qt::Key_Return, Qt::NoModifier},
        {"Space by a program", Qt::Key_Space, Qt::NoModifier, 0, true, Qt::NoModifier, Qt::Key_Return,
         Qt::NoModifier},
    };
    for (const HeldOpening& opening : openings) {
        SCOPED_TRACE(opening.name);
        fill("", "", "");
        window->activateWindow();  // again, after the last case's report
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        button()->setFocus();
        bool shownAfterRepeats = false, shownAfterRelease = false, okHadFocus = false;
        QTimer::singleShot(0, button(), [&] {
            sendKey(button(), QEvent::KeyPress, opening.held, opening.heldModifiers, opening.scanCode);
        });
        const int status = runLoopOnceReportShows([&](QMessageBox& box) {
            QAbstractButton* ok = box.button(QMessageBox::Ok);
            okHadFocus = QTest::qWaitFor([&] { return QApplication::focusWidget() == ok; });
            for (int repeat = 0; repeat < 20; ++repeat) {
                for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress})
                    sendKey(ok, type, opening.held, opening.repeatModifiers | opening.heldModifiers,
                            opening.scanCode, opening.marked);
            }
            shownAfterRepeats = box.isVisible();
            sendKey(ok, QEvent::KeyRelease, opening.held, opening.repeatModifiers | opening.heldModifiers,
                    opening.scanCode);
            auto* released = ok->findChild<QTimer*>(QStringLiteral("keyReleased"));
            EXPECT_TRUE(released && QTest::qWaitFor([&] { return !released->isActive(); }));
            shownAfterRelease = box.isVisible();
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                sendKey(ok, type, opening.dismissing, opening.dismissingModifiers, 0);
        });
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(okHadFocus);
        EXPECT_TRUE(shownAfterRepeats);
        EXPECT_TRUE(shownAfterRelease);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // the new keystroke dismissed it
    }
}

// The key that opened the report, released on OK, and at once another
// key of the keyboard: a new keystroke, which dismisses the report however
// soon it follows (a repeat is of the same key).
TEST_F(HeldKeyReportTest, AnotherKeyJustAfterTheOpeningOneDismisses)
{
    fill("", "", "");
    button()->setFocus();
    QTimer::singleShot(0, button(), [&] { sendKey(button(), QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, 65); });
    bool dismissed = false;
    const int status = runLoopOnceReportShows([&](QMessageBox& box) {
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        sendKey(ok, QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, 65);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            sendKey(ok, type, Qt::Key_Return, Qt::NoModifier, 36);
        dismissed = !box.isVisible();  // by the press itself, not later
    });
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(dismissed);
}

using ProgramEndTest = WindowTest;

TEST_F(ProgramEndTest, ClosingTheWindowEndsWithStatusZero)
{
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    EXPECT_EQ(runLoop(), 0);
}

}  // namespace

// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// A fault is reported in a modal message naming its kind; dismissing it
// ends the program with status 1. The program's own loop here is
// QApplication::exec(), as in main().
#include <QMessageBox>
#include <QTimer>

#include "tests/ui/window_fixture.h"

namespace {

struct FaultCase {
    QString a, b, c;
    const char* kind;
};

// What the report showed, read while it was on the screen.
struct SeenReport {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
    bool windowVisible = false;
    QStringList results;
};

class FaultReportTest : public WindowTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    // Presses the button inside the program's loop, dismisses the report
    // when it shows, and returns the loop's exit status.
    int pressAndDismiss(SeenReport& seen)
    {
        QTimer::singleShot(0, button(), [this] { QTest::mouseClick(button(), Qt::LeftButton); });
        QTimer watcher;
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
                    results()};
            box->button(QMessageBox::Ok)->click();
        });
        watcher.start(10);
        QTimer::singleShot(20'000, [] { QCoreApplication::exit(-99); });  // never hang the suite
        return QApplication::exec();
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
    EXPECT_TRUE(seen.text.contains(QLatin1String(p.kind))) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains(QString::fromUtf8("Ошибка")));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    EXPECT_TRUE(seen.windowVisible);
    EXPECT_EQ(seen.results, QStringList({"2", "1", " "}));  // a fault writes nothing
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kinds, FaultReportTest, ::testing::Values(
    FaultCase{"", "", "", "NotANumber"},
    FaultCase{"1", "x", "1e99", "NotANumber"},
    FaultCase{QString(1'000'000, QLatin1Char('x')), "1", "1", "NotANumber"},
    FaultCase{"1" + QString(1'000'000, QLatin1Char('0')), "1", "1", "Overflow"},
    FaultCase{"1", "1e20", "1", "Overflow"},
    FaultCase{"0", "-5", "1", "DivisionByZero"},
    FaultCase{"0", "0", "1", "InvalidOperation"}));
// clang-format on

using ProgramEndTest = WindowTest;

TEST_F(ProgramEndTest, ClosingTheWindowEndsWithStatusZero)
{
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    QTimer::singleShot(20'000, [] { QCoreApplication::exit(-99); });
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace

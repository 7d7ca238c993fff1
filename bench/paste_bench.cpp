// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// A million characters pasted into the window: the echo (with the repaint
// that follows it), and the calculation on million-digit coefficients.
// Then, for pastes of 100 kB, 1 MB, 10 MB and 100 MB into field a, each in
// a process of its own so that its peak memory is its own, printed figures:
// whether the field took the paste (it holds at most a million characters),
// the time to the echo, the time per keystroke, the peak memory and what
// the paste added to it, and the CPU the idle window uses over 5 s with the
// cursor in the field. Last, a storm of 100,000 keys into an empty field,
// faster than the window takes them: how long it takes to handle them all,
// and in how many changes of the field.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

#include "calc/roots.h"
#include "ui/window/application_setup.h"
#include "ui/window/main_window.h"

namespace {

constexpr int kMillion = 1'000'000;

template <typename Control>
Control* find(QWidget& window, const char* name)
{
    return window.findChild<Control*>(QString::fromLatin1(name));
}

void paste(QLineEdit* field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    field->setFocus();
    field->clear();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void PasteMillionCharactersAndRepaint(benchmark::State& state)
{
    ui::MainWindow window;
    window.show();
    const QString text = "1," + QString(kMillion - 2, QLatin1Char('0'));
    for (auto _ : state) {
        paste(find<QLineEdit>(window, "Text1"), text);
        window.repaint();
    }
    if (find<QLabel>(window, "leb1")->text() != text)
        state.SkipWithError("the echo differs from the field");
}
BENCHMARK(PasteMillionCharactersAndRepaint)->Unit(benchmark::kMillisecond)->Iterations(5);

void CalculateMillionDigitCoefficients(benchmark::State& state)
{
    ui::MainWindow window;
    window.show();
    const QString zeros(kMillion - 3, QLatin1Char('0'));
    paste(find<QLineEdit>(window, "Text1"), "1," + zeros + "0");
    paste(find<QLineEdit>(window, "Text2"), "-3," + zeros);
    paste(find<QLineEdit>(window, "Text3"), "2," + zeros + "0");
    for (auto _ : state) {
        QTest::mouseClick(find<QPushButton>(window, "Command1"), Qt::LeftButton);
        window.repaint();
    }
    if (find<QLabel>(window, "korni1")->text() != "2")
        state.SkipWithError("wrong root");
}
BENCHMARK(CalculateMillionDigitCoefficients)->Unit(benchmark::kMillisecond)->Iterations(5);

// The fault path stops at the first letter, whatever follows it.
void RejectMillionLetters(benchmark::State& state)
{
    const std::string letters(kMillion, 'x');
    for (auto _ : state) {
        try {
            calc::calculateRoots(letters, "1", "1");
        } catch (const calc::CalcFault& fault) {
            benchmark::DoNotOptimize(fault.kind());
        }
    }
}
BENCHMARK(RejectMillionLetters)->Unit(benchmark::kMillisecond);

// CPU time of this process so far, user and system, in seconds.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The peak resident memory of this program since it started (VmHWM):
// getrusage's ru_maxrss would carry over the parent's peak across exec.
double peakMemoryMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;  // in kB
    }
    return -1;
}

// One paste of this many characters into field a, in this process: prints
// one row of figures. Returns 1 when the echo differs from the field.
int pasteFigures(int characters)
{
    ui::MainWindow window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        std::fprintf(stderr, "the window did not become active: no cursor blinks\n");
    auto* field = find<QLineEdit>(window, "Text1");
    auto* echo = find<QLabel>(window, "leb1");
    // Made in place: the clipboard holds it as another program would, so
    // that what the paste adds is the program's own.
    QString text(characters, QLatin1Char('0'));
    text[0] = QLatin1Char('1');
    text[1] = QLatin1Char(',');
    const double idleMiB = peakMemoryMiB();

    QElapsedTimer clock;
    clock.start();
    paste(field, text);
    window.repaint();
    const double echoMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const bool held = field->text().size() == characters;
    text.clear();  // the clipboard's copy stays, as another program's would be
    const double pasteMiB = peakMemoryMiB() - idleMiB;

    constexpr int kKeystrokes = 10;
    clock.restart();
    for (int i = 0; i < kKeystrokes; ++i) {
        QTest::keyClick(field, Qt::Key_5, Qt::NoModifier);
        window.repaint();
    }
    const double keystrokeMs = static_cast<double>(clock.nsecsElapsed()) / 1e6 / kKeystrokes;

    // Idle: the event loop runs 5 s with nothing to do but blink the cursor.
    const double cpuBefore = cpuSeconds();
    clock.restart();
    QTimer::singleShot(5000, &window, [] { QCoreApplication::quit(); });
    QApplication::exec();
    const double idleCpuPercent = 100 * (cpuSeconds() - cpuBefore) / (static_cast<double>(clock.elapsed()) / 1e3);

    std::printf("%10d  %8s  %12.1f  %14.2f  %15.0f  %11.0f (%5.1f x)  %10.1f\n", characters, held ? "held" : "refused",
                echoMs, keystrokeMs, peakMemoryMiB(), pasteMiB, pasteMiB * 1024 * 1024 / characters, idleCpuPercent);
    std::fflush(stdout);
    const bool echoed = echo->text() == field->text();
    if (!echoed)
        std::fprintf(stderr, "the echo differs from the field\n");
    return echoed ? 0 : 1;
}

// Each size in a process of its own (this program again, with --paste=N).
int allPasteFigures(const char* program)
{
    std::printf("\npastes into field a (each in its own process)\n");
    std::printf("%10s  %8s  %12s  %14s  %15s  %22s  %10s\n", "characters", "field", "to echo ms", "per keystroke",
                "peak memory MiB", "paste's MiB (x size)", "idle CPU %");
    std::fflush(stdout);
    int failures = 0;
    for (const int characters : {100'000, 1'000'000, 10'000'000, 100'000'000}) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QString::fromLocal8Bit(program), {QStringLiteral("--paste=%1").arg(characters)});
        run.waitForFinished(-1);
        failures += run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0;
    }
    QProcess storm;
    storm.setProcessChannelMode(QProcess::ForwardedChannels);
    storm.start(QString::fromLocal8Bit(program), {QStringLiteral("--storm")});
    storm.waitForFinished(-1);
    return failures + (storm.exitStatus() != QProcess::NormalExit || storm.exitCode() != 0);
}

// 100,000 keys typed ahead of the window, a thousand arriving on each turn
// of its event loop, as a key storm or a user typing ahead of a busy window
// brings them: how long the window takes to handle them all, and in how
// many changes of the field.
int stormFigures()
{
    constexpr int kKeys = 100'000;
    constexpr int kKeysATurn = 1'000;
    ui::MainWindow window;
    window.show();
    auto* field = find<QLineEdit>(window, "Text1");
    field->setFocus();
    int changes = 0;
    QObject::connect(field, &QLineEdit::textChanged, &window, [&changes] { ++changes; });
    // Timed as the window system times its keys, a millisecond apart.
    const auto key = [](QEvent::Type type, int i) {
        auto* event = new QKeyEvent(type, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        event->setTimestamp(static_cast<quint64>(i) + 1);
        return event;
    };
    int posted = 0;
    QTimer arrivals;
    QObject::connect(&arrivals, &QTimer::timeout, &window, [&] {
        for (const int last = posted + kKeysATurn; posted < last; ++posted) {
            QCoreApplication::postEvent(field, key(QEvent::KeyPress, posted));
            QCoreApplication::postEvent(field, key(QEvent::KeyRelease, posted));
        }
        if (posted == kKeys)
            arrivals.stop();
    });
    QElapsedTimer clock;
    clock.start();
    arrivals.start(0);
    if (!QTest::qWaitFor([&] { return field->text().size() == kKeys; }, 3'600'000))
        std::fprintf(stderr, "the keys were not all handled within an hour\n");
    const double settledS = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    std::printf("\n%d keys typed into field a: all handled in %.2f s, in %d changes of the field\n", kKeys,
                settledS, changes);
    const bool typed = field->text() == QString(kKeys, QLatin1Char('7'));
    if (!typed)
        std::fprintf(stderr, "the field does not hold the keys typed\n");
    return typed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::setUpApplication();
    constexpr char kPaste[] = "--paste=";
    if (argc == 2 && std::strncmp(argv[1], kPaste, sizeof kPaste - 1) == 0)
        return pasteFigures(std::atoi(argv[1] + sizeof kPaste - 1));
    if (argc == 2 && std::strcmp(argv[1], "--storm") == 0)
        return stormFigures();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return allPasteFigures(argv[0]);
}

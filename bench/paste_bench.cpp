// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// A million characters pasted into the window: the echo (with the repaint
// that follows it), and the calculation on million-digit coefficients.
// Then, for pastes of 100 kB, 1 MB and 10 MB into field a, each in a
// process of its own so that its peak memory is its own, printed figures:
// the time to the echo, the time per keystroke, the peak memory, and the
// CPU the idle window uses over 5 s with the cursor blinking in the field.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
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
    const QString text = "1," + QString(characters - 2, QLatin1Char('0'));

    QElapsedTimer clock;
    clock.start();
    paste(field, text);
    window.repaint();
    const double echoMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;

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

    std::printf("%10d  %12.1f  %14.2f  %15.0f  %12.1f\n", characters, echoMs, keystrokeMs, peakMemoryMiB(),
                idleCpuPercent);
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
    std::printf("%10s  %12s  %14s  %15s  %12s\n", "characters", "to echo ms", "per keystroke", "peak memory MiB",
                "idle CPU %");
    std::fflush(stdout);
    int failures = 0;
    for (const int characters : {100'000, 1'000'000, 10'000'000}) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QString::fromLocal8Bit(program), {QStringLiteral("--paste=%1").arg(characters)});
        run.waitForFinished(-1);
        failures += run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0;
    }
    return failures;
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return allPasteFigures(argv[0]);
}

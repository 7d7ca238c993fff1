// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// A million characters pasted into the window: the echo (with the repaint
// that follows it), and the calculation on million-digit coefficients.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "calc/roots.h"
#include "ui/application_setup.h"
#include "ui/main_window.h"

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

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::setUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

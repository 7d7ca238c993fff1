// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// What a screen reader's text requests cost on a million characters: the
// places of characters and the character at a point, on the echo label
// (which shows only what fits) and on the field (which scrolls), and the
// word at the end of the text. Runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "ui/window/application_setup.h"
#include "ui/window/main_window.h"

namespace {

constexpr int kMillion = 1'000'000;

// The window with a million characters in field a and its echo.
class Filled {
public:
    Filled()
    {
        window_.show();
        if (!QTest::qWaitForWindowExposed(&window_))
            qFatal("the window was never shown");
        field_ = window_.findChild<QLineEdit*>(QStringLiteral("Text1"));
        echo_ = window_.findChild<QLabel*>(QStringLiteral("leb1"));
        field_->setText(QStringLiteral("1,") + QString(kMillion - 2, u'0'));
        field_->setFocus();
        window_.repaint();
    }
    QAccessibleTextInterface& text(QWidget* widget) const
    {
        return *QAccessible::queryAccessibleInterface(widget)->textInterface();
    }
    QLineEdit* field() const { return field_; }
    QLabel* echo() const { return echo_; }

private:
    ui::MainWindow window_;
    QLineEdit* field_ = nullptr;
    QLabel* echo_ = nullptr;
};

// One request at a time, each in a pass of the event loop of its own, as
// a screen reader's requests come (what a request measures is kept only
// for the rest of its pass).
template <typename Widget, typename Request>
void run(benchmark::State& state, Widget* (Filled::*widget)() const, Request request)
{
    Filled filled;
    QAccessibleTextInterface& text = filled.text((filled.*widget)());
    for (auto _ : state) {
        benchmark::DoNotOptimize(request(text));
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The places of all million characters in one pass, as Qt's AT-SPI bridge
// asks for them to answer the extents of the whole line (Orca's flat
// review asks for each line's).
template <typename Widget>
void rangeExtents(benchmark::State& state, Widget* (Filled::*widget)() const)
{
    run(state, widget, [](QAccessibleTextInterface& t) {
        QRect united;
        for (int offset = 0; offset <= kMillion; ++offset)
            united |= t.characterRect(offset);
        return united;
    });
}

void EchoCharacterRectFirst(benchmark::State& state)
{
    run(state, &Filled::echo, [](QAccessibleTextInterface& t) { return t.characterRect(0); });
}
void EchoCharacterRectLast(benchmark::State& state)
{
    run(state, &Filled::echo, [](QAccessibleTextInterface& t) { return t.characterRect(kMillion - 1); });
}
void EchoOffsetAtPoint(benchmark::State& state)
{
    run(state, &Filled::echo, [](QAccessibleTextInterface& t) { return t.offsetAtPoint(t.characterRect(2).center()); });
}
void FieldCharacterRectLast(benchmark::State& state)
{
    run(state, &Filled::field, [](QAccessibleTextInterface& t) { return t.characterRect(kMillion - 1); });
}
void FieldOffsetAtPoint(benchmark::State& state)
{
    run(state, &Filled::field,
        [](QAccessibleTextInterface& t) { return t.offsetAtPoint(t.characterRect(kMillion - 1).center()); });
}
void EchoRangeExtents(benchmark::State& state)
{
    rangeExtents(state, &Filled::echo);
}
void FieldRangeExtents(benchmark::State& state)
{
    rangeExtents(state, &Filled::field);
}
void FieldWordAtEnd(benchmark::State& state)
{
    run(state, &Filled::field, [](QAccessibleTextInterface& t) {
        int start = 0;
        int end = 0;
        return t.textAtOffset(kMillion, QAccessible::WordBoundary, &start, &end).size();
    });
}

// The field's own caret rectangle, which a pass of geometry requests asks
// for once: most of their time.
void FieldCaretOfQt(benchmark::State& state)
{
    Filled filled;
    for (auto _ : state)
        benchmark::DoNotOptimize(filled.field()->inputMethodQuery(Qt::ImCursorRectangle));
}

BENCHMARK(EchoCharacterRectFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(EchoCharacterRectLast)->Unit(benchmark::kMicrosecond);
BENCHMARK(EchoOffsetAtPoint)->Unit(benchmark::kMicrosecond);
BENCHMARK(FieldCharacterRectLast)->Unit(benchmark::kMillisecond);
BENCHMARK(FieldOffsetAtPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(FieldWordAtEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(EchoRangeExtents)->Unit(benchmark::kMillisecond);
BENCHMARK(FieldRangeExtents)->Unit(benchmark::kMillisecond);
BENCHMARK(FieldCaretOfQt)->Unit(benchmark::kMillisecond);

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
    return 0;
}

// Speed of the logic and the window against the toolkit's floor.

#include "logic/exercise.h"
#include "logic/randomsource.h"
#include "logic/recordingsurface.h"
#include "tools/windowclicks.h"
#include "ui/form1.h"
#include "ui/layoutscale.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

// Times one round of the logic with no window: a load, then the five steps in order, 0 to 4. No
// unit is set, so the library reports it in nanoseconds.
void WholeExercise(benchmark::State& state)
{
    SystemClock clock;
    ClockSeededSource source(clock);
    RecordingSurface surface;
    Exercise exercise(surface, source, localeOf(Language::German));
    for (auto _ : state) {
        exercise.Form_Load();
        for (int button = 0; button < 5; ++button)
            exercise.Label1_Click(button);
        benchmark::DoNotOptimize(surface.caption({ ControlName::cli3, 3 }));
        // Emptied every round, so that calls recorded in earlier iterations do not pile up and
        // weigh on later ones.
        surface.clearCalls();
    }
}
BENCHMARK(WholeExercise);

// The members are built in the order they are declared, clock, source, window, because each is
// handed to the next; reordering them would pass on an object not yet constructed.
struct ShownWindow
{
    ShownWindow()
        : source(clock)
        , window(source, localeOf(Language::German))
    {
        (void)showExposed(window);
        // The step clicks come after this double click on Picture1, and the events it causes are
        // handled here, outside the timed loop.
        doubleClickAt(window, controlCentre({ ControlName::Picture1 }));
        QApplication::processEvents();
    }
    SystemClock clock;
    ClockSeededSource source;
    Form1 window;
};

void StepClickWithRepaint(benchmark::State& state)
{
    ShownWindow shown;
    int button = 0;
    for (auto _ : state) {
        clickAt(shown.window, controlCentre({ ControlName::Label1, button }));
        // Delivers the update requests the click caused: the repaint and its flush.
        QApplication::processEvents();
        // Runs 0, 1, 2, 3, 4, 0 and so on, so the reported time is an average over the five steps,
        // per click and not per exercise.
        button = (button + 1) % 5;
    }
}
BENCHMARK(StepClickWithRepaint)->Unit(benchmark::kMicrosecond);

void RenderWindow(benchmark::State& state)
{
    ShownWindow shown;
    // Allocated once before the loop, so only the painting is timed.
    QImage image(shown.window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        shown.window.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(RenderWindow)->Unit(benchmark::kMicrosecond);

void RenderBlankWidget(benchmark::State& state)
{
    QWidget blank;
    blank.resize(622, 444);
    (void)showExposed(blank);
    QImage image(blank.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        blank.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(RenderBlankWidget)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration for the summary of ratios and goals.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    // Prints the usual table first, then stores the times in microseconds. Any unit other than
    // microseconds is taken as nanoseconds: 2500 ns becomes 2.5. A later run of the same function
    // replaces the earlier one.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            m_microseconds[run.run_name.function_name] = run.GetAdjustedRealTime()
                * (run.time_unit == benchmark::kMicrosecond ? 1.0 : 1e-3);
    }
    // Gives 0 for a benchmark that did not run, for instance one left out by a filter.
    double microseconds(const std::string& name) const
    {
        const auto found = m_microseconds.find(name);
        return found == m_microseconds.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> m_microseconds;
};

} // namespace

int main(int argc, char** argv)
{
    // Must exist before any benchmark builds a widget; it also takes Qt's own options out of the
    // arguments before the benchmark library reads the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // In microseconds, about 16667; a click of 500 us would print as 0.030 of a frame.
    const double frame = 1e6 / 60.0;
    const double click = reporter.microseconds("StepClickWithRepaint");
    const double render = reporter.microseconds("RenderWindow");
    const double blank = reporter.microseconds("RenderBlankWidget");
    std::printf(
        "\nwhole exercise through the logic: %.2f us\n", reporter.microseconds("WholeExercise"));
    std::printf(
        "step click with its repaint: %.1f us, %.3f of a 60 Hz frame (goal: well under 1)\n", click,
        click / frame);
    std::printf("full render of the window: %.1f us, blank widget %.1f us, ratio %.1f\n", render,
        blank, blank > 0 ? render / blank : 0.0);
    return 0;
}

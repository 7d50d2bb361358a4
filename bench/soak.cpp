// soak: many exercises through the logic and through the real window, with resident memory
// measured at the start and the end; it must stay flat.
//
// Usage: soak [LOGIC_EXERCISES [WINDOW_EXERCISES]]   (defaults 1000000 and 10000)

#include "bench/processmemory.h"
#include "logic/exercise.h"
#include "logic/randomsource.h"
#include "logic/recordingsurface.h"
#include "tools/windowclicks.h"
#include "ui/form1.h"
#include "ui/layoutscale.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

long parseCount(const char* text)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value > 0 ? value : -1;
}

void report(const char* what, long count, long before, long after)
{
    std::printf("soak, %ld exercises through %s: resident memory %ld KiB at the start, %ld KiB at "
                "the end (%+ld KiB)\n",
        count, what, before, after, after - before);
}

} // namespace

int main(int argc, char** argv)
{
    const long logicExercises = argc > 1 ? parseCount(argv[1]) : 1000000;
    const long windowExercises = argc > 2 ? parseCount(argv[2]) : 10000;
    if (argc > 3 || logicExercises < 0 || windowExercises < 0) {
        std::fprintf(stderr, "Usage: soak [LOGIC_EXERCISES [WINDOW_EXERCISES]]\n");
        return 2;
    }
    QApplication app(argc, argv);
    SystemClock clock;
    ClockSeededSource source(clock);

    {
        RecordingSurface surface;
        Exercise exercise(surface, source, localeOf(Language::German));
        const auto run = [&] {
            exercise.Form_Load();
            for (int button = 0; button < 5; ++button)
                exercise.Label1_Click(button);
            surface.clearCalls();
        };
        // Measured after the first round, once every buffer has its working size.
        run();
        const long before = residentKiB(0);
        for (long i = 1; i < logicExercises; ++i)
            run();
        report("the logic", logicExercises, before, residentKiB(0));
    }

    Form1 window(source, localeOf(Language::German));
    if (!showExposed(window)) {
        std::fprintf(stderr, "soak: the window was never shown\n");
        return 1;
    }
    doubleClickAt(window, controlCentre({ ControlName::Picture1 }));
    QApplication::processEvents();
    const auto run = [&] {
        for (int button = 0; button < 5; ++button) {
            clickAt(window, controlCentre({ ControlName::Label1, button }));
            QApplication::processEvents();
        }
    };
    // Warm up first: the glyph caches fill as new digits and signs appear in the table.
    const long warmUp = std::min(100L, windowExercises);
    for (long i = 0; i < warmUp; ++i)
        run();
    const long before = residentKiB(0);
    for (long i = warmUp; i < windowExercises; ++i)
        run();
    report("the real window", windowExercises, before, residentKiB(0));
    return 0;
}

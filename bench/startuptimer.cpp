// startuptimer: the time from starting a program until its window is on the screen with the
// introduction drawn, as an X client beside it sees it, and the program's memory at that moment.
// Compares the program with baseline programs over several starts each, taken in turn, and prints
// medians and ratios. The goals hold against the first baseline; any further ones are shown for
// comparison and, having no introduction (an empty window), count as shown once their window's
// corner is painted.
//
// Usage: startuptimer STARTS PROGRAM BASELINE [BASELINE]...
//
// The timer selects SubstructureNotify on the root window, so it learns when the program's
// top-level window is mapped, and from then on reads the screen until the bar under the
// introduction's title is dark with white below it: only then does a user see the
// introduction. A window that is merely mapped, or painted white, or painted without its
// introduction, does not count; listening before the program starts, the timer misses no map,
// however early.
//
// Why the map alone misleads: Qt maps a window in show() and paints it only when the server's
// expose event comes back, so whatever the first frame needs that is not done yet (opening the
// font database, rendering the glyphs) falls between the two. A bare window does it after the
// map, a window that measures its fonts while it is built does it before: their maps can lie
// 10 ms apart while their frames reach the screen together. And on Xvfb a mapped window that has
// not painted shows the black root, so a probe that waits only for dark pixels where the bar will
// be stops at the map.
//
// Beside it, the main thread's time on a CPU when the window maps and when the introduction is
// drawn tells computing from waiting, and the times of the map and of a first painted pixel in the
// window's corner show where the time goes. The corner pixel is not the measure: a window whose
// first frame is white at the corner can still show its introduction several frames later.

#include "bench/processmemory.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Largest ratios to the first baseline: start-up time, peak resident memory. The proportional set
// size is shown beside it without a goal: it shifts with whatever else maps the same libraries.
constexpr double kTimeGoal = 1.10;
constexpr double kMemoryGoal = 1.05;

// A program that has not drawn its introduction by then is broken; waiting longer would hang the
// run.
constexpr auto kGiveUpAfter = std::chrono::seconds(5);

// Where the window at its opening size shows the bar under the introduction's title, in pixels:
// rows 18 and 19 from x = 15 to 353 (the introduction's bar from 0 to 1229 of its 1917 units,
// 60 to 66 of 1715, drawn into 529 x 433 pixels at 15, 3). The probe reads a strip around it: the
// bar's rows must be dark, two rows below it white, at a few places along it.
// The program's window has its menu bar above the client area, the baselines have none: the bar
// is looked for that far lower too, by the same pattern at every offset up to kLowestOffset.
constexpr int kLowestOffset = 60;
constexpr int kStripLeft = 15, kStripTop = 16, kStripWidth = 340, kStripHeight = 10 + kLowestOffset;
constexpr int kBarRows[] = { 18, 19 };
constexpr int kWhiteRows[] = { 21, 25 };
constexpr int kProbeColumns[] = { 20, 100, 200, 300, 350 };

struct Start
{
    double mappedMilliseconds;
    double cornerMilliseconds; // the first pixel painted at the window's corner
    double drawnMilliseconds;
    double onCpuAtMapMilliseconds; // of the main thread
    double onCpuAtDrawnMilliseconds;
    ProcessMemory memory; // when the introduction is drawn
};

// Every start of one program.
struct Series
{
    const char* program;
    std::vector<double> drawn {};
    std::vector<double> mapped {};
    std::vector<double> corner {};
    std::vector<double> onCpuAtMap {};
    std::vector<double> onCpuAtDrawn {};
    std::vector<double> peakResidentKiB {};
    std::vector<double> proportionalKiB {};
};

// The time the main thread of a process has run on a CPU so far, from the scheduler's statistics;
// 0 if the kernel keeps none.
double onCpuMilliseconds(pid_t pid)
{
    const std::string task = std::to_string(pid);
    std::ifstream schedstat("/proc/" + task + "/task/" + task + "/schedstat");
    double nanoseconds = 0;
    schedstat >> nanoseconds;
    return nanoseconds / 1e6;
}

bool isDark(unsigned long pixel)
{
    return ((pixel >> 16) & 0xff) < 0x40 && ((pixel >> 8) & 0xff) < 0x40 && (pixel & 0xff) < 0x40;
}

bool isWhite(unsigned long pixel)
{
    return ((pixel >> 16) & 0xff) > 0xe0 && ((pixel >> 8) & 0xff) > 0xe0 && (pixel & 0xff) > 0xe0;
}

struct Probe
{
    bool cornerPainted;
    bool introductionDrawn;
};

Probe probe(Display* display, Window window)
{
    Probe result { false, false };
    if (XImage* corner = XGetImage(display, window, 5, 5, 1, 1, AllPlanes, ZPixmap)) {
        result.cornerPainted = XGetPixel(corner, 0, 0) != 0;
        XDestroyImage(corner);
    }
    XImage* strip = XGetImage(
        display, window, kStripLeft, kStripTop, kStripWidth, kStripHeight, AllPlanes, ZPixmap);
    if (strip == nullptr)
        return result;
    const auto at = [&](int x, int y) {
        return XGetPixel(
            strip, std::min(x, kStripLeft + kStripWidth - 1) - kStripLeft, y - kStripTop);
    };
    for (int offset = 0; offset <= kLowestOffset && !result.introductionDrawn; ++offset) {
        bool drawn = true;
        for (const int x : kProbeColumns) {
            for (const int y : kBarRows)
                drawn = drawn && isDark(at(x, y + offset));
            for (const int y : kWhiteRows)
                drawn = drawn && isWhite(at(x, y + offset));
        }
        result.introductionDrawn = drawn;
    }
    XDestroyImage(strip);
    return result;
}

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

[[noreturn]] void giveUp(const char* program, pid_t pid, const char* what)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::fprintf(stderr, "startuptimer: %s %s within %lld s\n", program, what,
        static_cast<long long>(kGiveUpAfter.count()));
    std::exit(1);
}

double millisecondsSince(Clock::time_point begin)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

Start timeOneStart(Display* display, const char* program, bool withIntroduction)
{
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    Start start {};
    const auto begin = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }

    const auto deadline = begin + kGiveUpAfter;
    Window mapped = 0;
    while (mapped == 0) {
        pollfd connection { ConnectionNumber(display), POLLIN, 0 };
        while (XPending(display) == 0) {
            if (Clock::now() > deadline)
                giveUp(program, pid, "mapped no window");
            poll(&connection, 1, 10);
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root) {
            mapped = event.xmap.window;
            start.mappedMilliseconds = millisecondsSince(begin);
            start.onCpuAtMapMilliseconds = onCpuMilliseconds(pid);
        }
    }
    for (;;) {
        const Probe seen = probe(display, mapped);
        if (seen.cornerPainted && start.cornerMilliseconds == 0)
            start.cornerMilliseconds = millisecondsSince(begin);
        if (withIntroduction ? seen.introductionDrawn : seen.cornerPainted)
            break;
        if (Clock::now() > deadline)
            giveUp(program, pid, "showed no introduction");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    start.drawnMilliseconds = millisecondsSince(begin);
    start.onCpuAtDrawnMilliseconds = onCpuMilliseconds(pid);
    start.memory = processMemory(pid);
    if (start.cornerMilliseconds == 0)
        start.cornerMilliseconds = start.drawnMilliseconds;

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSelectInput(display, root, NoEventMask);
    return start;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const char* baseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

// One figure of the program, and of each baseline with the ratio to it; medians over the starts.
// A figure without a goal is shown for comparison only.
void report(const char* figure, const char* unit, int decimals, const std::vector<Series>& series,
    std::vector<double> Series::*values, std::optional<double> goal)
{
    const double program = median(series.front().*values);
    std::printf("%s: program %.*f %s\n", figure, decimals, program, unit);
    for (std::size_t i = 1; i < series.size(); ++i) {
        const double baseline = median(series[i].*values);
        std::printf("  %s %.*f %s, ratio %.2f ", baseName(series[i].program), decimals, baseline,
            unit, program / baseline);
        if (i == 1 && goal)
            std::printf("(goal <= %.2f)\n", *goal);
        else
            std::printf("(for comparison)\n");
    }
}

// Where the time went: when the window mapped, when its corner was first painted, and how long
// the main thread had computed by the map and by the introduction.
void reportSteps(const std::vector<Series>& series)
{
    std::printf("medians in ms: mapped / corner painted / introduction drawn; main thread on a "
                "CPU at the map / at the introduction\n");
    for (const Series& each : series) {
        std::printf("  %-20s %5.1f / %5.1f / %5.1f; %5.1f / %5.1f\n", baseName(each.program),
            median(each.mapped), median(each.corner), median(each.drawn), median(each.onCpuAtMap),
            median(each.onCpuAtDrawn));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "Usage: startuptimer STARTS PROGRAM BASELINE [BASELINE]...\n");
        return 2;
    }
    char* end = nullptr;
    const long starts = std::strtol(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || starts < 1 || starts > 1000) {
        std::fprintf(stderr,
            "startuptimer: STARTS must be a whole number from 1 to 1000, not \"%s\"\n", argv[1]);
        return 2;
    }
    std::vector<Series> series;
    for (int i = 2; i < argc; ++i) {
        if (access(argv[i], X_OK) != 0) {
            std::fprintf(stderr, "startuptimer: cannot run %s\n", argv[i]);
            return 2;
        }
        series.push_back({ .program = argv[i] });
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startuptimer: cannot open the X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);

    const auto withIntroduction = [&](const Series& each) { return &each - series.data() < 2; };
    for (const Series& each : series) // warms the file cache for each
        timeOneStart(display, each.program, withIntroduction(each));
    for (long i = 0; i < starts; ++i) {
        for (Series& each : series) {
            const Start start = timeOneStart(display, each.program, withIntroduction(each));
            each.drawn.push_back(start.drawnMilliseconds);
            each.mapped.push_back(start.mappedMilliseconds);
            each.corner.push_back(start.cornerMilliseconds);
            each.onCpuAtMap.push_back(start.onCpuAtMapMilliseconds);
            each.onCpuAtDrawn.push_back(start.onCpuAtDrawnMilliseconds);
            each.peakResidentKiB.push_back(static_cast<double>(start.memory.peakResidentKiB));
            each.proportionalKiB.push_back(static_cast<double>(start.memory.proportionalKiB));
        }
    }
    XCloseDisplay(display);

    const std::string times = "start-up until the introduction is on the screen, median of "
        + std::to_string(starts) + " starts each";
    report(times.c_str(), "ms", 1, series, &Series::drawn, kTimeGoal);
    reportSteps(series);
    report("peak resident memory by then, median", "KiB", 0, series, &Series::peakResidentKiB,
        kMemoryGoal);
    report("proportional set size then, median", "KiB", 0, series, &Series::proportionalKiB,
        std::nullopt);
    return 0;
}

// startuptimer: the time from starting a program to its first painted window, under an X server
// (Xvfb), and its resident memory once started. Compares the program with baseline programs over
// several starts each, taken in turn, and prints medians and ratios. The goals hold against the
// first baseline; any further ones are shown for comparison. How long the main thread ran on a
// CPU until the first paint tells computing from waiting.
//
// Usage: startuptimer STARTS PROGRAM BASELINE [BASELINE]...
//
// A window counts as painted when a pixel near its top-left corner is no longer the black of a
// fresh window on a black root (start Xvfb with -br).

#include "processmemory.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Largest ratios to the first baseline: start-up time, resident memory.
constexpr double kTimeGoal = 1.10;
constexpr double kMemoryGoal = 1.05;

// A program that has not painted a window by then is broken; waiting longer would hang the run.
constexpr auto kGiveUpAfter = std::chrono::seconds(5);

struct Start
{
    double milliseconds;
    double onCpuMilliseconds; // of the main thread, until the first paint
    long residentKiB;
};

// Every start of one program.
struct Series
{
    const char* program;
    std::vector<double> milliseconds {};
    std::vector<double> onCpuMilliseconds {};
    std::vector<double> offCpuMilliseconds {};
    std::vector<double> residentKiB {};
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

bool painted(Display* display, Window window)
{
    XImage* image = XGetImage(display, window, 5, 5, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel != 0;
}

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

[[noreturn]] void giveUp(const char* program, pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::fprintf(stderr, "startuptimer: %s painted no window within %lld s\n", program,
        static_cast<long long>(kGiveUpAfter.count()));
    std::exit(1);
}

Start timeOneStart(Display* display, const char* program)
{
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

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
                giveUp(program, pid);
            poll(&connection, 1, 10);
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root)
            mapped = event.xmap.window;
    }
    while (!painted(display, mapped)) {
        if (Clock::now() > deadline)
            giveUp(program, pid);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    const double onCpu = onCpuMilliseconds(pid);

    // Let start-up settle before reading the memory.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const long rss = residentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSelectInput(display, root, NoEventMask);
    return { ms, onCpu, rss };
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
void report(const char* figure, const char* unit, int decimals, const std::vector<Series>& series,
    std::vector<double> Series::*values, double goal)
{
    const double program = median(series.front().*values);
    std::printf("%s: program %.*f %s\n", figure, decimals, program, unit);
    for (std::size_t i = 1; i < series.size(); ++i) {
        const double baseline = median(series[i].*values);
        std::printf("  %s %.*f %s, ratio %.2f ", baseName(series[i].program), decimals, baseline,
            unit, program / baseline);
        if (i == 1)
            std::printf("(goal <= %.2f)\n", goal);
        else
            std::printf("(for comparison)\n");
    }
}

// Where the time to the first paint went: the main thread computing, or waiting.
void reportCpu(const std::vector<Series>& series)
{
    const auto split = [](const Series& each) {
        std::printf(
            " %.1f / %.1f ms\n", median(each.onCpuMilliseconds), median(each.offCpuMilliseconds));
    };
    std::printf("main thread until then on a CPU / off it, medians: program");
    split(series.front());
    for (std::size_t i = 1; i < series.size(); ++i) {
        std::printf("  %s", baseName(series[i].program));
        split(series[i]);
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

    for (const Series& each : series) // warms the file cache for each
        timeOneStart(display, each.program);
    for (long i = 0; i < starts; ++i) {
        for (Series& each : series) {
            const Start start = timeOneStart(display, each.program);
            each.milliseconds.push_back(start.milliseconds);
            each.onCpuMilliseconds.push_back(start.onCpuMilliseconds);
            each.offCpuMilliseconds.push_back(start.milliseconds - start.onCpuMilliseconds);
            each.residentKiB.push_back(static_cast<double>(start.residentKiB));
        }
    }
    XCloseDisplay(display);

    const std::string times
        = "start-up to first painted window, median of " + std::to_string(starts) + " starts each";
    report(times.c_str(), "ms", 1, series, &Series::milliseconds, kTimeGoal);
    reportCpu(series);
    report("resident memory after start-up, median", "KiB", 0, series, &Series::residentKiB,
        kMemoryGoal);
    return 0;
}

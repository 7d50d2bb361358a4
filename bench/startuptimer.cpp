// startuptimer: the time from starting a program to its first painted window, under an X server
// (Xvfb), and its resident memory once started. Compares the program with a baseline program
// over several starts each and prints medians and ratios.
//
// Usage: startuptimer STARTS PROGRAM BASELINE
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
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A program that has not painted a window by then is broken; waiting longer would hang the run.
constexpr auto kGiveUpAfter = std::chrono::seconds(5);

struct Start
{
    double milliseconds;
    long residentKiB;
};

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

    // Let start-up settle before reading the memory.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const long rss = residentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSelectInput(display, root, NoEventMask);
    return { ms, rss };
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "Usage: startuptimer STARTS PROGRAM BASELINE\n");
        return 2;
    }
    char* end = nullptr;
    const long starts = std::strtol(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || starts < 1 || starts > 1000) {
        std::fprintf(stderr,
            "startuptimer: STARTS must be a whole number from 1 to 1000, not \"%s\"\n", argv[1]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startuptimer: cannot open the X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);

    std::vector<double> programTimes, baselineTimes, programMemory, baselineMemory;
    timeOneStart(display, argv[2]); // warm the file cache for both
    timeOneStart(display, argv[3]);
    for (int i = 0; i < starts; ++i) {
        const Start p = timeOneStart(display, argv[2]);
        const Start b = timeOneStart(display, argv[3]);
        programTimes.push_back(p.milliseconds);
        baselineTimes.push_back(b.milliseconds);
        programMemory.push_back(static_cast<double>(p.residentKiB));
        baselineMemory.push_back(static_cast<double>(b.residentKiB));
    }
    const double pt = median(programTimes), bt = median(baselineTimes);
    const double pm = median(programMemory), bm = median(baselineMemory);
    std::printf("start-up to first painted window (median of %ld): program %.1f ms, empty window "
                "%.1f ms, ratio %.2f (goal <= 1.20)\n",
        starts, pt, bt, pt / bt);
    std::printf("resident memory after start-up (median): program %.0f KiB, empty window %.0f KiB, "
                "ratio %.2f (goal <= 1.10)\n",
        pm, bm, pm / bm);
    XCloseDisplay(display);
    return 0;
}

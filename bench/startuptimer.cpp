// startuptimer: the time from starting a program to its first painted window, under an X server
// (Xvfb), and its resident memory once started. Compares the program with a baseline program
// over several starts each and prints medians and ratios.
//
// Usage: startuptimer STARTS PROGRAM BASELINE
//
// A program that shows no painted window within 30 seconds, or ends before it does, stops the
// run with a message and status 1.
//
// A window counts as painted when a pixel near its top-left corner is no longer the black of a
// fresh window on a black root (start Xvfb with -br).

#include "processmemory.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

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

// A window that has not mapped and painted by then counts as never shown.
constexpr auto kPatience = std::chrono::seconds(30);

// The program being timed, and whether it has ended (and been reaped) already.
struct Child
{
    pid_t pid;
    bool ended = false;

    bool running()
    {
        ended = ended || waitpid(pid, nullptr, WNOHANG) == pid;
        return !ended;
    }
};

// The first window mapped on the root after the start, or 0 once the program has ended or the
// deadline has passed.
Window awaitMappedWindow(Display* display, Child& child, Clock::time_point deadline)
{
    const Window root = DefaultRootWindow(display);
    while (Clock::now() < deadline && child.running()) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root)
                return event.xmap.window;
        }
        pollfd connection { ConnectionNumber(display), POLLIN, 0 };
        poll(&connection, 1, 50);
    }
    return 0;
}

std::optional<Start> timeOneStart(Display* display, const char* program)
{
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    const auto begin = Clock::now();
    const auto deadline = begin + kPatience;
    Child child { fork() };
    if (child.pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }

    const Window mapped = awaitMappedWindow(display, child, deadline);
    bool shown = mapped != 0;
    while (shown && !painted(display, mapped)) {
        shown = Clock::now() < deadline && child.running();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    XSelectInput(display, root, NoEventMask);
    if (!shown) {
        if (child.ended) {
            std::fprintf(stderr, "startuptimer: %s ended before it showed a window\n", program);
        } else {
            std::fprintf(stderr, "startuptimer: %s showed no painted window within %lld s\n",
                program, static_cast<long long>(kPatience.count()));
            kill(child.pid, SIGKILL);
            waitpid(child.pid, nullptr, 0);
        }
        return std::nullopt;
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();

    // Let start-up settle before reading the memory.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const long rss = residentKiB(child.pid);
    kill(child.pid, SIGTERM);
    waitpid(child.pid, nullptr, 0);
    return Start { ms, rss };
}

// A whole number of starts from 1 to 1000, written as plain digits.
std::optional<int> parseStarts(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 1000)
        return std::nullopt;
    return value;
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
    const char* const usage
        = "Usage: startuptimer STARTS PROGRAM BASELINE  (STARTS from 1 to 1000)";
    const std::optional<int> starts = argc == 4 ? parseStarts(argv[1]) : std::nullopt;
    if (!starts) {
        std::fprintf(stderr, "%s\n", usage);
        return 2;
    }
    for (const char* program : { argv[2], argv[3] }) {
        if (access(program, X_OK) != 0) {
            std::fprintf(
                stderr, "startuptimer: cannot run %s: %s\n", program, std::strerror(errno));
            return 2;
        }
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startuptimer: cannot open the X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);

    std::vector<double> programTimes, baselineTimes, programMemory, baselineMemory;
    // The first start of each warms the file cache.
    for (int i = -1; i < *starts; ++i) {
        const std::optional<Start> p = timeOneStart(display, argv[2]);
        const std::optional<Start> b = p ? timeOneStart(display, argv[3]) : std::nullopt;
        if (!p || !b) {
            XCloseDisplay(display);
            return 1;
        }
        if (i < 0)
            continue;
        programTimes.push_back(p->milliseconds);
        baselineTimes.push_back(b->milliseconds);
        programMemory.push_back(static_cast<double>(p->residentKiB));
        baselineMemory.push_back(static_cast<double>(b->residentKiB));
    }
    const double pt = median(programTimes), bt = median(baselineTimes);
    const double pm = median(programMemory), bm = median(baselineMemory);
    std::printf("start-up to first painted window (median of %d): program %.1f ms, empty window "
                "%.1f ms, ratio %.2f (goal <= 1.20)\n",
        *starts, pt, bt, pt / bt);
    std::printf("resident memory after start-up (median): program %.0f KiB, empty window %.0f KiB, "
                "ratio %.2f (goal <= 1.10)\n",
        pm, bm, pm / bm);
    XCloseDisplay(display);
    return 0;
}

#pragma once

#include <fstream>
#include <string>
#include <sys/types.h>

namespace processmemory_detail {

// The value in KiB after KEY in a /proc file of lines "Key:   value kB"; 0 if there is none.
inline long kibAfter(const std::string& file, const std::string& wanted)
{
    std::ifstream lines(file);
    std::string key;
    while (lines >> key) {
        if (key == wanted) {
            long kib = 0;
            lines >> kib;
            return kib;
        }
        lines.ignore(4096, '\n');
    }
    return 0;
}

inline std::string procFolder(pid_t pid)
{
    return "/proc/" + (pid == 0 ? std::string("self") : std::to_string(pid));
}

} // namespace processmemory_detail

// Resident memory of a process in KiB, from /proc; 0 if it cannot be read.
inline long residentKiB(pid_t pid)
{
    return processmemory_detail::kibAfter(
        processmemory_detail::procFolder(pid) + "/status", "VmRSS:");
}

// What a process has taken so far: the most it has been resident at once, and its proportional
// set size now, where a page shared with other processes counts by its share. In KiB, 0 where
// the kernel does not tell.
struct ProcessMemory
{
    long peakResidentKiB;
    long proportionalKiB;
};

inline ProcessMemory processMemory(pid_t pid)
{
    using namespace processmemory_detail;
    return { kibAfter(procFolder(pid) + "/status", "VmHWM:"),
        kibAfter(procFolder(pid) + "/smaps_rollup", "Pss:") };
}

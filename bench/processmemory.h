#pragma once

#include <fstream>
#include <string>
#include <sys/types.h>

// Resident memory of a process in KiB, from /proc; 0 if it cannot be read.
inline long residentKiB(pid_t pid)
{
    std::ifstream status(
        "/proc/" + (pid == 0 ? std::string("self") : std::to_string(pid)) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

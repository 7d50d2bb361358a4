#pragma once

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// What a program printed and its exit status.
struct ProcessResult
{
    int exitCode = -1; // -1: it was not started, or a signal ended it
    std::string out;
    std::string err;
};

// Runs a program with arguments (no shell) and collects its output through pipes, so nothing is
// written to disk. With outputFile, standard output goes to that file instead (/dev/full, to
// see how the program takes a failing write). A program that cannot be started fails the test.
inline ProcessResult runProgram(const std::string& program, const std::vector<std::string>& args,
    const char* outputFile = nullptr)
{
    ProcessResult result;
    std::array<int, 2> out { -1, -1 };
    std::array<int, 2> err { -1, -1 };
    const int file = outputFile ? open(outputFile, O_WRONLY | O_CLOEXEC) : -1;
    if (pipe2(out.data(), O_CLOEXEC) != 0 || pipe2(err.data(), O_CLOEXEC) != 0
        || (outputFile && file < 0)) {
        ADD_FAILURE() << "cannot set up the output of " << program << ": " << std::strerror(errno);
        for (const int fd : { out[0], out[1], err[0], err[1], file })
            if (fd >= 0)
                close(fd);
        return result;
    }

    std::vector<std::string> argvStrings { program };
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argvStrings)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // The copies on 1 and 2 stay open across exec; every original closes there.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outputFile ? file : out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawnError
        = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    for (const int fd : { out[1], err[1], file })
        if (fd >= 0)
            close(fd);

    // Both pipes are read as they fill, so a program that writes much to one never blocks.
    std::array<pollfd, 2> reading { { { out[0], POLLIN, 0 }, { err[0], POLLIN, 0 } } };
    std::array<std::string*, 2> into { &result.out, &result.err };
    int openPipes = 2;
    while (spawnError == 0 && openPipes > 0) {
        if (poll(reading.data(), reading.size(), -1) < 0 && errno != EINTR)
            break;
        for (std::size_t i = 0; i < reading.size(); ++i) {
            if (reading[i].fd < 0 || reading[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t n = read(reading[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                reading[i].fd = -1;
                --openPipes;
            }
        }
    }
    close(out[0]);
    close(err[0]);

    if (spawnError != 0) {
        ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(spawnError);
        return result;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}

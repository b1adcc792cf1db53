/*
 * Runs a command under a separate measuring program and reads the one line of figures which that
 * program prints to a pipe. The parent reads the line first and reaps the child afterwards.
 */
#include "RunProcess.h"

#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string MeasureProgram() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tavrino_measure")
        .string();
}

} // namespace

ProcessRun RunProcess(const std::vector<std::string>& command) {
    const std::string measure = MeasureProgram();
    // These pointers lead into measure and command, which must stay unchanged until the spawn has
    // returned.
    std::vector<char*> arguments = {const_cast<char*>(measure.c_str())};
    for (const std::string& argument : command) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    int report[2];
    ProcessRun run;
    if (pipe(report) != 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], 1);
    posix_spawn_file_actions_addclose(&actions, report[0]);
    pid_t child = 0;
    const bool started =
        posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, fgets would never see the end of the pipe if the child
    // printed nothing.
    close(report[1]);
    char line[128] = {};
    FILE* in = fdopen(report[0], "r");
    const bool read = started && std::fgets(line, sizeof line, in) != nullptr;
    std::fclose(in);
    int status = 0;
    if (started) {
        waitpid(child, &status, 0);
    }
    long peakKiB = 0;
    // "0.5 2048 0" gives 0.5 s, 2097152 bytes and status 0. Status comes last, so it stays -1
    // unless the two figures before it were read.
    if (read && std::sscanf(line, "%lf %ld %d", &run.seconds, &peakKiB, &run.status) == 3) {
        run.peakBytes = static_cast<std::size_t>(peakKiB) * 1024;
    }
    return run;
}

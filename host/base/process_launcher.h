// Starting an outside program: waiting for it, bounded in time, or leaving it to run on its own. The program is named by an
// absolute path and gets an argument vector as it is: no shell reads the arguments and no search
// path finds the program, so blanks, quotes, ";" and "$(...)" arrive literally. The child gets
// only the environment the caller lists, stdin from /dev/null, and no descriptor of ours but
// stdout and stderr. RunProcess blocks until the program ends or the limit runs out; StartProcess
// returns once the program has started.
#pragma once

#include "host/export.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace host {

// What the caller asks for.
struct ProcessLaunch {
    // Absolute path of the program; a relative path is refused without looking at the disk.
    std::filesystem::path program;
    // The arguments after the program's own name (which the child sees as argv[0]).
    std::vector<std::wstring> arguments;
    // The child's whole environment, "NAME=value" each; nothing of ours is inherited.
    std::vector<std::wstring> environment;
    // Wall-clock time the program may run; when it runs out its process group is killed and the
    // child reaped. Zero or less ends a program that has not finished at the first look.
    std::chrono::milliseconds timeLimit{30'000};
    // The child's current folder; empty keeps ours. A folder that cannot be entered fails the
    // launch before the program runs.
    std::filesystem::path workingDirectory{};
};

// How the program ended.
enum class ProcessEnd {
    Exited,     // it returned or called exit: exitCode holds the code (0-255)
    Signalled,  // a signal not sent by us ended it: exitCode holds the signal number
    TimedOut,   // the time limit ran out and we killed it
    Failed,     // it could not be started (or waited for): reason says why
    Started,    // StartProcess: it runs on its own; nobody waits for it
};

struct ProcessOutcome {
    ProcessEnd end = ProcessEnd::Failed;
    int exitCode = -1;
    // The child's process id (also its process group); 0 when it was never started.
    int processId = 0;
    // For Failed: the program and the cause ("/opt/x/KRV.exe: No such file or directory").
    std::wstring reason;
};

// Starts the program and waits for it as described above. Never throws; every failure is an
// outcome Failed with its reason, also written to the host log.
HOST_API ProcessOutcome RunProcess(const ProcessLaunch& launch);

// Starts the program under the same rules (absolute path, argument vector, given environment, its
// own process group, stdin from /dev/null) and does not wait: the outcome is Started with the
// child's id, or Failed with the reason. The time limit plays no part; the program is never
// stopped by us. Never throws.
HOST_API ProcessOutcome StartProcess(const ProcessLaunch& launch);

}  // namespace host

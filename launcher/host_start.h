// Finding the installed host through its key-store entries, forming its parameters and starting
// it. The parameter text is formed as the host's shell start would take it and is kept for the
// log and the history only; the host itself gets an argument vector of the same values, so no
// quote, blank or ";" in a drawing path or folder is ever read by a shell.
#pragma once

#include "launcher/launch_context.h"

#include "host/base/process_launcher.h"

#include <functional>
#include <string>
#include <vector>

namespace kxce {

// The profile's support folders as the launcher passes them on.
struct SupportFolderList {
    std::wstring text;                 // each kept folder in double quotes and ";"-terminated
    std::vector<std::wstring> folders;  // the kept folders as read, trailing blanks removed
};

// Splits the support path at ";", removes trailing blanks of each piece, skips empty ones and,
// for a newer release, those that hold all four shared libraries; each kept folder gets a double
// quote in front and one at its end unless it already ends in one.
SupportFolderList BuildSupportFolderList(const std::wstring& supportPath,
                                         const std::wstring& release);

// Starts the program without waiting; host::StartProcess in the product, a recorder in tests.
using HostStarter = std::function<host::ProcessOutcome(const host::ProcessLaunch&)>;

// The host start: key-store reads, parameters, the loader list for STARTUP ON, the start itself,
// with their log lines and history entries. True when the start was asked for (whatever its
// outcome); false, after its message box, when a step before failed.
bool StartHost(const LaunchContext& context, const HostStarter& starter);

}  // namespace kxce

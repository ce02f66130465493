// hostcad: the host program. Parses its command line and runs the requested job.
#include "host/app/command_line.h"
#include "host/app/job.h"
#include "host/base/text.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Drops the program name, as the parser expects only options.
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto line = host::ParseHostCommandLine(args);
    // A refusal sends message and usage to stderr with its own exit code, while requested help
    // goes to stdout as success; neither starts a job.
    if (!line) {
        std::fprintf(stderr, "hostcad: %s\n%s", host::ToUtf8(line.error().message).c_str(),
                     host::HostUsage());
        return static_cast<int>(host::JobExit::BadCommandLine);
    }
    if (line->help) {
        std::fputs(host::HostUsage(), stdout);
        return static_cast<int>(host::JobExit::Ok);
    }
    return static_cast<int>(host::RunHostJob(*line));
}

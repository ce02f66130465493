// Runs the hostcad program from a test, as a user runs it from a shell. RunHostcad exists only in
// test programs built with hostcad, which define KX_HOSTCAD_PATH.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace host::test {

struct HostcadRun {
    int exitCode = -1;  // -1 when hostcad could not be started or did not exit normally
    std::string out;    // stdout, with stderr too unless it went to a file
    std::string err;    // the stderr file's text
};

inline std::string ShellQuoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

#ifdef KX_HOSTCAD_PATH
// stderrFile: where stderr goes, kept apart from stdout; none: stderr joins stdout.
inline HostcadRun RunHostcad(const std::vector<std::string>& args,
                             const std::optional<std::filesystem::path>& stderrFile = {})
{
    std::string command = ShellQuoted(KX_HOSTCAD_PATH);
    for (const auto& arg : args)
        command += " " + ShellQuoted(arg);
    command += stderrFile ? " 2>" + ShellQuoted(stderrFile->string()) : std::string(" 2>&1");
    HostcadRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
        run.out += buffer.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (stderrFile) {
        std::ifstream err(*stderrFile, std::ios::binary);
        run.err.assign(std::istreambuf_iterator<char>(err), {});
    }
    return run;
}
#endif

}  // namespace host::test

// Runs the hostcad program from a test, as a user runs it from a shell. RunHostcad exists only in
// test programs built with hostcad, which define KX_HOSTCAD_PATH.
#pragma once

#include <array>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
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

// Runs a Python script of the independent readers (/usr/bin/python3 script arguments...) with its
// standard output into outFile; the script's exit status (0 when it ran and succeeded).
inline int RunReaderScript(const std::filesystem::path& script,
                           const std::vector<std::string>& args,
                           const std::filesystem::path& outFile)
{
    std::string command = "/usr/bin/python3 " + ShellQuoted(script.string());
    for (const auto& arg : args)
        command += " " + ShellQuoted(arg);
    command += " > " + ShellQuoted(outFile.string());
    return std::system(command.c_str());
}

// The lines a describing script prints for the drawing, one fact each; the script's output is
// kept in outFile. Empty when the script fails.
inline std::set<std::string> DescribedFacts(const std::filesystem::path& script,
                                            const std::filesystem::path& drawing,
                                            const std::filesystem::path& outFile)
{
    std::set<std::string> facts;
    if (RunReaderScript(script, {drawing.string()}, outFile) != 0)
        return facts;
    std::ifstream in(outFile, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        facts.insert(line);
    return facts;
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

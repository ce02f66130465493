/*
 * Starts a small probe program through RunProcess and StartProcess, then checks the returned
 * outcome against what the probe wrote about itself. The first argument picks the probe's
 * behaviour: report and hang leave a file in the test's folder, exit and late only end with a
 * given code. RunProcess has waited for the child, so its report can be read at once; after
 * StartProcess the tests must first poll with AppearsSoon and DiesSoon. Process ids from the
 * outcome are checked with waitpid and /proc, which ties these tests to Linux.
 */
#include "host/base/process_launcher.h"

#include "host/base/paths.h"

#include "host/base/tests/test_files.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using host::ProcessEnd;
using host::ProcessLaunch;
using host::RunProcess;

fs::path Probe()
{
    // The macro comes from the build and must hold an absolute path, as the launcher refuses a
    // relative program.
    return fs::path(KX_TEST_CHILD_PROBE);
}

// The report's lines that start with prefix, without it, in order.
std::vector<std::string> Lines(const fs::path& report, const std::string& prefix)
{
    std::vector<std::string> found;
    std::istringstream in(host::test::ReadBytes(report));
    // Searching backwards from position 0 can match only at the start, so this is a plain
    // starts-with test. With prefix "env=" the line "env=A=1" gives "A=1".
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line.substr(prefix.size()));
    return found;
}

// Runs the probe's report mode on descriptor fd with the extra arguments and environment; the
// report's path.
fs::path RunReport(const fs::path& folder, int fd, const std::vector<std::wstring>& extra,
                   const std::vector<std::wstring>& environment = {})
{
    // Each call in the same folder overwrites the same file, so a caller must read one report
    // before it makes the next.
    const fs::path report = folder / "report.txt";
    ProcessLaunch launch{
        Probe(), {L"report", host::PathToText(report), std::to_wstring(fd)}, environment};
    // The probe finds its mode, output path and descriptor by position, so the extra arguments
    // must come after those three.
    launch.arguments.insert(launch.arguments.end(), extra.begin(), extra.end());
    const host::ProcessOutcome outcome = RunProcess(launch);
    // ASSERT would not compile in a function that returns a value. After a failure here the path
    // is still returned and the caller's comparison fails as well.
    EXPECT_EQ(outcome.end, ProcessEnd::Exited) << host::ToUtf8(outcome.reason);
    EXPECT_EQ(outcome.exitCode, 0);
    return report;
}

// Whether the process is gone or only waits to be reaped by someone else.
bool IsDead(int pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    if (!stat)
        return true;
    std::string line;
    std::getline(stat, line);
    // The line reads "pid (name) state ..." and the name may itself hold blanks or brackets, so
    // the last ')' counts. In "42 (x) Z 1" it is at 5 and the state letter at 7. A line without it
    // counts as alive, so DiesSoon looks again.
    const std::size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

// A killed process that is not our child is reaped by whoever adopted it, some moments after the
// signal on a busy machine: true once it is gone or a zombie, false if it still runs after 5 s.
bool DiesSoon(int pid)
{
    for (int i = 0; i < 500; ++i) {
        if (IsDead(pid))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(RunProcess, HandsEveryArgumentOverLiterally)
{
    const auto folder = host::test::FreshFolder();
    // A shell would split, expand or run many of these. The empty string must arrive as an
    // argument of its own, and "-f" must not be taken as an option.
    const std::vector<std::wstring> awkward = {
        L"two words", L"\"quoted\"",  L"'single'", L"a;b",       L"$(x)", L"`id`",
        L"",          L"back\\slash", L"*",        L"x > y | z", L"配管", L"-f",
    };
    const fs::path report = RunReport(folder, 2, awkward);
    // The probe prints from argv[1] on, so its own path is not expected, but the three leading
    // arguments are.
    std::vector<std::string> expected = {"report", report.string(), "2"};
    for (const std::wstring& argument : awkward)
        expected.push_back(host::ToUtf8(argument));
    EXPECT_EQ(Lines(report, "arg="), expected);
}

TEST(RunProcess, RunsTheChildInTheGivenFolderOrOurs)
{
    const auto folder = host::test::FreshFolder();
    const fs::path work = folder / "work folder";
    fs::create_directories(work);
    const fs::path report = folder / "report.txt";
    ProcessLaunch launch{Probe(), {L"report", host::PathToText(report), L"2"}, {}};
    launch.workingDirectory = work;
    ASSERT_EQ(RunProcess(launch).end, ProcessEnd::Exited);
    // The child's getcwd gives a path with links resolved, so the expected folder has to be made
    // canonical too.
    EXPECT_EQ(Lines(report, "cwd="), std::vector<std::string>{fs::canonical(work).string()});

    // An empty folder means the child inherits ours. The second run replaces the report, so the
    // earlier cwd line cannot be read by mistake.
    launch.workingDirectory.clear();
    ASSERT_EQ(RunProcess(launch).end, ProcessEnd::Exited);
    EXPECT_EQ(Lines(report, "cwd="), std::vector<std::string>{fs::current_path().string()});

    launch.workingDirectory = folder / "missing";
    host::test::CapturedLog log;
    const auto outcome = RunProcess(launch);
    EXPECT_EQ(outcome.end, ProcessEnd::Failed);
    EXPECT_NE(host::ToUtf8(outcome.reason).find("working folder is missing"), std::string::npos);
}

TEST(RunProcess, GivesTheChildOnlyTheListedEnvironment)
{
    // Set in our own environment so that inheritance would show: the first case lists nothing and
    // expects no env line at all.
    ASSERT_EQ(setenv("KX_PROCESS_TEST_SECRET", "ours", 1), 0);
    const auto folder = host::test::FreshFolder();
    struct Case {
        std::vector<std::wstring> given;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {{}, {}},
        {{L"LANG=C.UTF-8"}, {"LANG=C.UTF-8"}},
        {{L"A=1", L"SPACED=two words", L"EMPTY="}, {"A=1", "SPACED=two words", "EMPTY="}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.size());
        EXPECT_EQ(Lines(RunReport(folder, 2, {}, c.given), "env="), c.seen);
    }
    unsetenv("KX_PROCESS_TEST_SECRET");
}

TEST(RunProcess, ClosesOurDescriptorsAndReadsStdinFromNull)
{
    const auto folder = host::test::FreshFolder();
    // Opened without close-on-exec, as older code in the process may do.
    const int ours = open((folder / "open.txt").c_str(), O_WRONLY | O_CREAT, 0600);
    // Numbers 0 to 2 are the standard streams, which the child may have open for its own reasons;
    // a lower number would prove nothing.
    ASSERT_GE(ours, 3);
    int pipeEnds[2] = {-1, -1};
    ASSERT_EQ(pipe(pipeEnds), 0);
    struct Case {
        int fd;
        const char* seen;
    };
    // stderr stays, as the program's messages go to ours; the probe's check sees it open.
    const Case cases[] = {
        {ours, "closed"}, {pipeEnds[0], "closed"}, {pipeEnds[1], "closed"}, {2, "open"}};
    // The probe checks one descriptor per run, hence a run for each. All of ours stay open here
    // until the loop ends, so "closed" can only describe the child.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fd);
        const fs::path report = RunReport(folder, c.fd, {});
        EXPECT_EQ(Lines(report, "fd="), std::vector<std::string>{c.seen});
        EXPECT_EQ(Lines(report, "stdin="), std::vector<std::string>{"null"});
    }
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    close(ours);
}

TEST(RunProcess, ReportsTheExitCode)
{
    // A nonzero code still counts as Exited, not Failed. 255 is the largest value a normal exit
    // status can carry.
    for (const int code : {0, 3, 255}) {
        SCOPED_TRACE(code);
        const auto outcome = RunProcess({Probe(), {L"exit", std::to_wstring(code)}, {}});
        EXPECT_EQ(outcome.end, ProcessEnd::Exited);
        EXPECT_EQ(outcome.exitCode, code);
        EXPECT_GT(outcome.processId, 0);
    }
}

// The wait learns of the end from the system or from its looks, however long the program ran:
// at once, within the first looks, after several.
TEST(RunProcess, ReportsTheEndOfAProgramThatRanAWhile)
{
    for (const int ms : {0, 1, 3, 40, 120}) {
        SCOPED_TRACE(ms);
        // The probe takes the code before the time. The remainders give codes 0, 1, 3, 5 and 1, so
        // a fixed result could not pass.
        const auto outcome =
            RunProcess({Probe(), {L"late", std::to_wstring(ms % 7), std::to_wstring(ms)}, {}});
        EXPECT_EQ(outcome.end, ProcessEnd::Exited);
        EXPECT_EQ(outcome.exitCode, ms % 7);
        int status = 0;
        errno = 0;
        // With WNOHANG, 0 would mean the child still runs and its id would mean a zombie was left
        // for us. Only -1 with ECHILD shows that RunProcess reaped it.
        EXPECT_EQ(waitpid(outcome.processId, &status, WNOHANG), -1) << "left unreaped";
        EXPECT_EQ(errno, ECHILD);
    }
}

TEST(RunProcess, KillsAHangingProgramAndWhatItStartedAtTheLimit)
{
    const auto folder = host::test::FreshFolder();
    const fs::path pids = folder / "pids.txt";
    // Long enough for the probe to fork and write both ids before it is killed; without them the
    // check on second below fails.
    const std::chrono::milliseconds limit{2000};
    const auto started = std::chrono::steady_clock::now();
    const auto outcome = RunProcess({Probe(), {L"hang", host::PathToText(pids)}, {}, limit});
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(outcome.end, ProcessEnd::TimedOut);
    // Only the lower bound is checked, since a busy machine may end the wait late.
    EXPECT_GE(waited, limit) << "not ended before its limit";
    // Reaped by us: no zombie of ours is left.
    int status = 0;
    errno = 0;
    EXPECT_EQ(waitpid(outcome.processId, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    std::istringstream written(host::test::ReadBytes(pids));
    int child = 0;
    int second = 0;
    written >> child >> second;
    ASSERT_GT(second, 0) << "the probe wrote no process ids";
    EXPECT_EQ(child, outcome.processId);
    // The direct child is already reaped, so one look is enough. The second process is the probe's
    // child, not ours, and may need a moment to go.
    EXPECT_TRUE(IsDead(child));
    EXPECT_TRUE(DiesSoon(second)) << "the program's own child outlived the limit";
}

TEST(RunProcess, FailsClearlyWhenTheProgramCannotBeStarted)
{
    const auto folder = host::test::FreshFolder();
    host::test::WriteBytes(folder / "plain.txt", "not a program");
    struct Case {
        ProcessLaunch launch;
        const char* reasonPart;
    };
    // The cases cover a program the system refuses, a path the launcher refuses, and a good
    // program with bad arguments or environment. The length 3 keeps the NUL inside the argument;
    // without it the string would end at "0".
    const Case cases[] = {
        {{folder / "missing.exe", {}, {}}, "No such file"},
        {{"child_probe", {}, {}}, "not an absolute path"},
        {{"", {}, {}}, "not an absolute path"},
        {{folder / "plain.txt", {}, {}}, "Permission denied"},
        {{folder, {}, {}}, "Permission denied"},
        {{Probe(), {L"exit", std::wstring(L"0\0x", 3)}, {}}, "NUL"},
        {{Probe(), {L"exit", L"0"}, {L"NOEQUALS"}}, "NAME=value"},
        {{Probe(), {L"exit", L"0"}, {L"=1"}}, "NAME=value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launch.program.string());
        host::test::CapturedLog log;
        const auto outcome = RunProcess(c.launch);
        EXPECT_EQ(outcome.end, ProcessEnd::Failed);
        EXPECT_EQ(outcome.processId, 0);
        const std::string reason = host::ToUtf8(outcome.reason);
        EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << reason;
        EXPECT_EQ(reason.rfind(c.launch.program.string(), 0), 0u) << "names the program";
        // The log is created anew for each case, so every failure must add exactly one line of its
        // own.
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

// Waits up to 5 s for a file the probe writes; whether it came.
bool AppearsSoon(const fs::path& file)
{
    for (int i = 0; i < 500; ++i) {
        // The probe's fopen creates an empty file before any text reaches it, so existence alone
        // would be too early.
        if (fs::exists(file) && fs::file_size(file) > 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(StartProcess, ReturnsWhileTheProgramRunsOnWithItsArgumentsAsGiven)
{
    const auto folder = host::test::FreshFolder();
    const fs::path pids = folder / "pids.txt";
    // The probe hangs until killed, so a start that waited would not come back.
    const auto outcome = host::StartProcess({Probe(), {L"hang", host::PathToText(pids)}, {}});
    ASSERT_EQ(outcome.end, ProcessEnd::Started) << host::ToUtf8(outcome.reason);
    ASSERT_GT(outcome.processId, 0);
    ASSERT_TRUE(AppearsSoon(pids)) << "the program did not start";
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // both ids written
    std::istringstream written(host::test::ReadBytes(pids));
    int child = 0;
    written >> child;
    EXPECT_EQ(child, outcome.processId);
    EXPECT_FALSE(IsDead(child)) << "still running after the start returned";
    // Its own process group, as with RunProcess: one signal ends it and what it started.
    EXPECT_EQ(kill(-outcome.processId, SIGKILL), 0);
    // This test does not call waitpid itself; DiesSoon accepts a zombie, so the check holds
    // whether or not the child has been reaped.
    EXPECT_TRUE(DiesSoon(child));

    const fs::path report = folder / "report.txt";
    const auto reported = host::StartProcess(
        {Probe(), {L"report", host::PathToText(report), L"2", L"a \"b\";c"}, {}});
    ASSERT_EQ(reported.end, ProcessEnd::Started);
    ASSERT_TRUE(AppearsSoon(report));
    // A report that is not empty may still be half written. The probe closes it before it exits,
    // so its end is the moment from which all lines can be read.
    ASSERT_TRUE(DiesSoon(reported.processId));
    const auto arguments = Lines(report, "arg=");
    ASSERT_FALSE(arguments.empty());
    EXPECT_EQ(arguments.back(), "a \"b\";c");
}

TEST(StartProcess, FailsClearlyWhenTheProgramCannotBeStarted)
{
    const auto folder = host::test::FreshFolder();
    const ProcessLaunch cases[] = {
        {folder / "missing.exe", {}, {}},
        {"relative", {}, {}},
        {Probe(), {L"exit", L"0"}, {L"NOEQUALS"}},
    };
    for (const ProcessLaunch& launch : cases) {
        SCOPED_TRACE(launch.program.string());
        // The start does not wait for the program's end, yet a program that cannot be run must
        // already be known as Failed when it returns.
        const auto outcome = host::StartProcess(launch);
        EXPECT_EQ(outcome.end, ProcessEnd::Failed);
        EXPECT_EQ(outcome.processId, 0);
        EXPECT_EQ(host::ToUtf8(outcome.reason).rfind(launch.program.string(), 0), 0u);
    }
}

}  // namespace

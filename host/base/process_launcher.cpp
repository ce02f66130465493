// posix_spawn rather than fork: nothing of ours runs in the child between the split and the new
// program, and a program that cannot be executed is reported by the spawn call itself.
#include "host/base/process_launcher.h"

#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace host {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The first look at a running child comes soon, as most programs asked for a short answer end
// within milliseconds; later looks come at most this far apart.
constexpr std::chrono::milliseconds kLongestPollStep{25};

ProcessOutcome FailedLaunch(const ProcessLaunch& launch, const std::string& cause)
{
    ProcessOutcome outcome;
    outcome.reason = PathToText(launch.program) + L": " + FromUtf8(cause);
    LogLine(L"process start: " + outcome.reason);
    return outcome;
}

// Texts as the child receives them: UTF-8, NUL-terminated. nullopt when one holds a NUL, which
// would silently cut it.
std::optional<std::vector<std::string>> ToChildTexts(const std::vector<std::wstring>& texts)
{
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (const std::wstring& text : texts) {
        if (text.find(L'\0') != std::wstring::npos)
            return std::nullopt;
        out.push_back(ToUtf8(text));
    }
    return out;
}

bool IsEnvironmentEntry(const std::string& entry)
{
    const std::size_t equals = entry.find('=');
    return equals != std::string::npos && equals > 0;
}

std::vector<char*> ChildTextPointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Spawn attributes and file actions, freed on every return.
class SpawnSetup {
public:
    SpawnSetup()
    {
        m_ready = posix_spawnattr_init(&m_attributes) == 0;
        m_ready = posix_spawn_file_actions_init(&m_actions) == 0 && m_ready;
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&m_actions);
        posix_spawnattr_destroy(&m_attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // A process group of the child's own (so the limit reaches what it starts), default signal
    // handling and an empty signal mask whatever ours are, stdin from /dev/null and every
    // descriptor above stderr closed.
    int Prepare(const std::filesystem::path& workingDirectory)
    {
        if (!m_ready)
            return ENOMEM;
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        const short flags = POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
        if (int error = posix_spawnattr_setflags(&m_attributes, flags); error != 0)
            return error;
        if (int error = posix_spawnattr_setpgroup(&m_attributes, 0); error != 0)
            return error;
        if (int error = posix_spawnattr_setsigmask(&m_attributes, &none); error != 0)
            return error;
        if (int error = posix_spawnattr_setsigdefault(&m_attributes, &all); error != 0)
            return error;
        if (int error = posix_spawn_file_actions_addopen(&m_actions, STDIN_FILENO, "/dev/null",
                                                         O_RDONLY, 0);
            error != 0)
            return error;
        if (!workingDirectory.empty()) {
            if (int error = posix_spawn_file_actions_addchdir_np(&m_actions,
                                                                 workingDirectory.c_str());
                error != 0)
                return error;
        }
        return posix_spawn_file_actions_addclosefrom_np(&m_actions, STDERR_FILENO + 1);
    }

    const posix_spawnattr_t* Attributes() const { return &m_attributes; }
    const posix_spawn_file_actions_t* Actions() const { return &m_actions; }

private:
    posix_spawnattr_t m_attributes{};
    posix_spawn_file_actions_t m_actions{};
    bool m_ready = false;
};

ProcessOutcome OutcomeOfStatus(pid_t child, int status)
{
    ProcessOutcome outcome;
    outcome.processId = child;
    if (WIFEXITED(status)) {
        outcome.end = ProcessEnd::Exited;
        outcome.exitCode = WEXITSTATUS(status);
    } else {
        outcome.end = ProcessEnd::Signalled;
        outcome.exitCode = WIFSIGNALED(status) ? WTERMSIG(status) : -1;
    }
    return outcome;
}

// Blocks until the child is reaped; false when it cannot be (it is not our child any more).
bool ReapChild(pid_t child, int& status)
{
    for (;;) {
        if (waitpid(child, &status, 0) == child)
            return true;
        if (errno != EINTR)
            return false;
    }
}

// Kills the child's process group (and the child, should it have left the group) and reaps it.
void KillAndReap(pid_t child)
{
    (void)kill(-child, SIGKILL);
    (void)kill(child, SIGKILL);
    int status = 0;
    (void)ReapChild(child, status);
}

// A descriptor that becomes readable when the child ends, so a wait returns as it ends instead
// of at the next look (a program run once per file ends within a look's first milliseconds);
// -1 where the system has none, and the waits look at the child in growing steps instead.
class ChildEndSignal {
public:
    explicit ChildEndSignal(pid_t child)
        : m_fd(static_cast<int>(syscall(SYS_pidfd_open, child, 0)))
    {
    }
    ~ChildEndSignal()
    {
        if (m_fd >= 0)
            (void)close(m_fd);
    }
    ChildEndSignal(const ChildEndSignal&) = delete;
    ChildEndSignal& operator=(const ChildEndSignal&) = delete;

    // Waits up to limit for the child's end: at once on its end with a descriptor, the whole
    // step without one.
    void WaitAtMost(std::chrono::milliseconds limit) const
    {
        if (m_fd < 0) {
            std::this_thread::sleep_for(limit);
            return;
        }
        pollfd end{m_fd, POLLIN, 0};
        (void)poll(&end, 1, static_cast<int>(limit.count()));
    }

private:
    int m_fd;
};

ProcessOutcome WaitWithin(const ProcessLaunch& launch, pid_t child)
{
    const SteadyClock::time_point deadline = SteadyClock::now() + launch.timeLimit;
    const ChildEndSignal ended(child);
    std::chrono::milliseconds step{1};
    for (;;) {
        int status = 0;
        const pid_t reaped = waitpid(child, &status, WNOHANG);
        if (reaped == child)
            return OutcomeOfStatus(child, status);
        if (reaped < 0 && errno != EINTR) {
            const int error = errno;
            KillAndReap(child);
            ProcessOutcome outcome =
                FailedLaunch(launch, std::string("cannot wait: ") + std::strerror(error));
            outcome.processId = child;
            return outcome;
        }
        const SteadyClock::time_point now = SteadyClock::now();
        if (now >= deadline) {
            KillAndReap(child);
            ProcessOutcome outcome;
            outcome.end = ProcessEnd::TimedOut;
            outcome.processId = child;
            LogLine(L"process stopped at its time limit: " + PathToText(launch.program));
            return outcome;
        }
        const auto remaining =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now) +
            std::chrono::milliseconds{1};
        ended.WaitAtMost(std::min(step, remaining));
        step = std::min(step * 2, kLongestPollStep);
    }
}

// Checks the launch and spawns the child; its id in child, or the failed outcome.
std::optional<ProcessOutcome> Spawn(const ProcessLaunch& launch, pid_t& child)
{
    if (launch.program.empty() || !launch.program.is_absolute())
        return FailedLaunch(launch, "not an absolute path");
    std::vector<std::string> arguments{launch.program.string()};
    const auto given = ToChildTexts(launch.arguments);
    if (!given)
        return FailedLaunch(launch, "an argument holds a NUL character");
    arguments.insert(arguments.end(), given->begin(), given->end());
    auto environment = ToChildTexts(launch.environment);
    if (!environment || !std::all_of(environment->begin(), environment->end(), IsEnvironmentEntry))
        return FailedLaunch(launch, "an environment entry is not NAME=value");

    if (!launch.workingDirectory.empty() && !std::filesystem::is_directory(launch.workingDirectory))
        return FailedLaunch(launch, "the working folder is missing: " +
                                        launch.workingDirectory.string());
    SpawnSetup setup;
    if (int error = setup.Prepare(launch.workingDirectory); error != 0)
        return FailedLaunch(launch, std::string("cannot prepare: ") + std::strerror(error));
    std::vector<char*> argv = ChildTextPointers(arguments);
    std::vector<char*> envp = ChildTextPointers(*environment);
    const int error = posix_spawn(&child, arguments.front().c_str(), setup.Actions(),
                                  setup.Attributes(), argv.data(), envp.data());
    if (error != 0)
        return FailedLaunch(launch, std::strerror(error));
    return std::nullopt;
}

}  // namespace

ProcessOutcome RunProcess(const ProcessLaunch& launch)
{
    pid_t child = 0;
    if (auto failed = Spawn(launch, child))
        return *failed;
    return WaitWithin(launch, child);
}

ProcessOutcome StartProcess(const ProcessLaunch& launch)
{
    pid_t child = 0;
    if (auto failed = Spawn(launch, child))
        return *failed;
    // Nobody waits for the program; a thread of its own reaps it when it ends, so a long-lived
    // starter leaves no zombie. When the starter ends first, the system reaps it.
    std::thread([child] {
        int status = 0;
        (void)ReapChild(child, status);
    }).detach();
    ProcessOutcome outcome;
    outcome.end = ProcessEnd::Started;
    outcome.processId = child;
    return outcome;
}

}  // namespace host

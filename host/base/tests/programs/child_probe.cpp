// A program the process launcher's tests start in place of an outside program. It reports what it
// received, or behaves as a badly behaved program would.
//   child_probe report OUT FD [ARG...]  writes to OUT one line per received argument ("arg=..."),
//                                       per environment entry ("env=..."), whether descriptor FD
//                                       is open ("fd=open" / "fd=closed") and whether stdin is
//                                       /dev/null ("stdin=null" / "stdin=other")
//   child_probe exit CODE              ends with that exit code
//   child_probe late CODE MS           ends with that exit code after MS milliseconds
//   child_probe hang OUT               starts a second process (in its process group), writes
//                                      "<own pid> <second pid>" to OUT, and both wait forever
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace {

bool IsDevNull(int fd)
{
    struct stat given {};
    struct stat null {};
    return fstat(fd, &given) == 0 && stat("/dev/null", &null) == 0 && S_ISCHR(given.st_mode) &&
           given.st_rdev == null.st_rdev;
}

int Report(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    // Looked at before the report is opened, which takes the lowest free descriptor.
    const bool fdOpen = fcntl(std::atoi(argv[3]), F_GETFD) != -1;
    const bool stdinNull = IsDevNull(STDIN_FILENO);
    std::FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr)
        return 3;
    for (int i = 1; i < argc; ++i)
        std::fprintf(out, "arg=%s\n", argv[i]);
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry)
        std::fprintf(out, "env=%s\n", *entry);
    std::fprintf(out, "fd=%s\n", fdOpen ? "open" : "closed");
    std::fprintf(out, "stdin=%s\n", stdinNull ? "null" : "other");
    char folder[4096];
    std::fprintf(out, "cwd=%s\n", getcwd(folder, sizeof folder) != nullptr ? folder : "?");
    return std::fclose(out) == 0 ? 0 : 4;
}

[[noreturn]] void WaitForever()
{
    for (;;)
        pause();
}

int Hang(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const pid_t second = fork();
    if (second < 0)
        return 3;
    if (second == 0)
        WaitForever();
    std::FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr)
        return 4;
    std::fprintf(out, "%d %d\n", static_cast<int>(getpid()), static_cast<int>(second));
    std::fclose(out);
    WaitForever();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const std::string mode = argv[1];
    if (mode == "report")
        return Report(argc, argv);
    if (mode == "exit" && argc > 2)
        return std::atoi(argv[2]);
    if (mode == "late" && argc > 3) {
        const long ms = std::atol(argv[3]);
        timespec pause{ms / 1000, (ms % 1000) * 1'000'000};
        while (nanosleep(&pause, &pause) != 0) {
        }
        return std::atoi(argv[2]);
    }
    if (mode == "hang")
        return Hang(argc, argv);
    return 2;
}

// The converter program the tests and the NF examples install in the NF folder under the
// converter's name. It records its arguments (one line per run, tab-separated, in
// converter_calls.txt beside itself), writes its output file "[Convert]<input name>" and does
// what converter_control.txt beside it asks: "exit N" ends with code N, "hang" never ends,
// "remove-self" deletes the program after this run so that the next start fails.
// Plain system calls and no C++ library: an export starts it once per file it hands over, and a
// plan of a project's size has thousands, so it starts as fast as the real converter would.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool WriteAll(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The folder part of path with its slash ("/a/b/" of "/a/b/c"), in folder (PATH_MAX bytes).
bool FolderOf(const char* path, char* folder)
{
    const char* slash = std::strrchr(path, '/');
    if (slash == nullptr)
        return false;
    const std::size_t size = static_cast<std::size_t>(slash - path) + 1;
    std::memcpy(folder, path, size);
    folder[size] = '\0';
    return true;
}

bool PathBeside(const char* folder, const char* name, char* path)
{
    if (std::strlen(folder) + std::strlen(name) >= PATH_MAX)
        return false;
    std::strcpy(path, folder);
    std::strcat(path, name);
    return true;
}

// One line of the arguments, appended in one write so that a line is never split.
bool RecordCall(const char* folder, int argc, char** argv)
{
    char path[PATH_MAX];
    if (!PathBeside(folder, "converter_calls.txt", path))
        return false;
    std::size_t size = 1;
    for (int i = 1; i < argc; ++i)
        size += std::strlen(argv[i]) + 1;
    char* line = static_cast<char*>(std::malloc(size));
    if (line == nullptr)
        return false;
    std::size_t at = 0;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            line[at++] = '\t';
        const std::size_t length = std::strlen(argv[i]);
        std::memcpy(line + at, argv[i], length);
        at += length;
    }
    line[at++] = '\n';
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    const bool written = fd >= 0 && WriteAll(fd, line, at);
    if (fd >= 0)
        ::close(fd);
    std::free(line);
    return written;
}

bool WriteOutput(const char* input, const char* output)
{
    const char* slash = std::strrchr(input, '/');
    const char* name = slash == nullptr ? input : slash + 1;
    const int fd = ::open(output, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, "[Convert]", 9) && WriteAll(fd, name, std::strlen(name)) &&
                         WriteAll(fd, "\n", 1);
    return ::close(fd) == 0 && written;
}

// The control file's words, run in order; the exit code asked for (0 when none).
int FollowControl(const char* folder, const char* self)
{
    char path[PATH_MAX];
    if (!PathBeside(folder, "converter_control.txt", path))
        return 0;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char text[4096];
    const ssize_t size = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (size <= 0)
        return 0;
    text[size] = '\0';
    int code = 0;
    char* rest = nullptr;
    for (char* word = strtok_r(text, " \t\r\n", &rest); word != nullptr;
         word = strtok_r(nullptr, " \t\r\n", &rest)) {
        if (std::strcmp(word, "exit") == 0) {
            const char* number = strtok_r(nullptr, " \t\r\n", &rest);
            code = number == nullptr ? 0 : std::atoi(number);
        } else if (std::strcmp(word, "hang") == 0) {
            for (;;)
                ::pause();
        } else if (std::strcmp(word, "remove-self") == 0) {
            ::unlink(self);
        }
    }
    return code;
}

}  // namespace

int main(int argc, char** argv)
{
    char self[PATH_MAX];
    char folder[PATH_MAX];
    if (argc < 1 || ::realpath(argv[0], self) == nullptr || !FolderOf(self, folder))
        return 3;
    if (!RecordCall(folder, argc, argv))
        return 3;
    if (argc == 4 && !WriteOutput(argv[2], argv[3]))
        return 3;
    const int code = FollowControl(folder, self);
    return argc == 4 ? code : 2;
}

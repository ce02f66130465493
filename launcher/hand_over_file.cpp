// Writing the hand-over file.
#include "launcher/hand_over_file.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace kxce {

std::filesystem::path HandOverPath()
{
    return host::HostRoot() / "Temp" / kHandOverFileName;
}

HandOverWrite WriteHandOverFile(const std::wstring& settingsFile)
{
    std::error_code ec;
    const std::filesystem::path folder = host::TempFolder();
    if (!std::filesystem::is_directory(folder, ec)) {
        host::SetLastSystemError(host::syserr::kPathNotFound);
        return HandOverWrite::NoTemporaryFolder;
    }
    const std::filesystem::path target = folder / kHandOverFileName;
    std::filesystem::path partial = target;
    partial += ".partial";
    std::filesystem::remove(partial, ec);
    const int fd = open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return HandOverWrite::NotWritten;
    const std::string line = host::ToUtf8(settingsFile) + "\r\n";  // the name is ASCII
    const bool written = fchmod(fd, 0600) == 0 &&
                         write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    const bool closed = close(fd) == 0;
    if (!written || !closed || std::rename(partial.c_str(), target.c_str()) != 0) {
        std::filesystem::remove(partial, ec);
        return HandOverWrite::NotWritten;
    }
    return HandOverWrite::Written;
}

}  // namespace kxce

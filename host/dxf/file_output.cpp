// Temporary file, flush to disk, rename.
#include "host/dxf/file_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "host/base/result.h"
#include "host/base/text.h"

namespace host::dxf {

namespace {

// Takes the error number as an argument because the clean-up and logging calls may overwrite errno
// before it is used.
Status Fail(const std::filesystem::path& path, std::string_view what, int err)
{
    LogLine(L"cannot write " + path.wstring() + L": " + FromUtf8(what) + L": " +
            FromUtf8(std::strerror(err)));
    return err == ENOENT ? Status::FileNotFound : Status::WriteFailed;
}

}  // namespace

Status WriteFileAtomically(const std::filesystem::path& path,
                           std::initializer_list<std::string_view> parts)
{
    std::filesystem::path folder = path.parent_path();
    // A bare name such as "a.dxf" has an empty parent path, so the temporary file goes into the
    // current directory.
    if (folder.empty())
        folder = ".";
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return Fail(path, "it is a folder", EISDIR);
    std::random_device random;
    // Staying in the target's folder keeps both names on one file system, which rename needs.
    const std::filesystem::path temp =
        folder / (L"." + path.filename().wstring() + L"." + std::to_wstring(random()) + L".tmp");
    // O_EXCL makes the open fail if the name is taken, so another writer's temporary file is never
    // truncated.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return Fail(path, "cannot create the temporary file", errno);
    // Only for failures while fd is still open; the later steps unlink by themselves, since a
    // second close could hit a reused descriptor.
    auto discard = [&](std::string_view what, int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(path, what, err);
    };
    for (std::string_view part : parts) {
        while (!part.empty()) {
            const ssize_t n = ::write(fd, part.data(), part.size());
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return discard("write", errno);
            }
            // write may take fewer bytes than asked: after 4096 of 10000, the loop goes on with
            // the remaining 5904.
            part.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    // Flushed before the rename, so the target's name is not given to content the system has yet
    // to write out.
    if (::fsync(fd) != 0)
        return discard("flush", errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return Fail(path, "close", err);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return Fail(path, "rename", err);
    }
    return Status::Ok;
}

}  // namespace host::dxf

// Whole-file reads and the temporary-file-then-rename writer behind every host/base file write.
#include "host/base/atomic_file.h"

#include "host/base/file_check_rounds.h"
#include "host/base/file_open_count.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace host {

namespace detail {

int SystemErrorFromErrno(int err, const std::filesystem::path& path)
{
    switch (err) {
        case ENOENT: {
            std::error_code ec;
            const auto folder = path.parent_path();
            const bool folderThere = folder.empty() || std::filesystem::is_directory(folder, ec);
            return folderThere ? syserr::kFileNotFound : syserr::kPathNotFound;
        }
        case ENOTDIR:
            return syserr::kPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return syserr::kAccessDenied;
        case EEXIST:
        case ENOTEMPTY:
            return syserr::kAlreadyExists;
        default:
            return syserr::kGeneralFailure;
    }
}

std::wstring ErrnoText(int err)
{
    return FromUtf8(std::generic_category().message(err));
}

}  // namespace detail

namespace {

bool InGroup(gid_t group)
{
    if (group == ::getegid())
        return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

// Whether the file's mode lets this user write it, decided by its owner, group and others' bits
// as the system decides for an ordinary user. Replacing goes through a rename, which the system
// checks against the folder only, and root passes every check; so without this a save would
// replace a file its owner made read-only.
bool ModeLetsUserWrite(const struct stat& file)
{
    if (file.st_uid == ::geteuid())
        return (file.st_mode & S_IWUSR) != 0;
    if (InGroup(file.st_gid))
        return (file.st_mode & S_IWGRP) != 0;
    return (file.st_mode & S_IWOTH) != 0;
}

// Creates a new file ".NAME.xxxxxx" in the folder, private; its descriptor and leaf, or -1 with
// errno set. Made by the folder's handle so the temporary is surely in the folder held.
int CreateUniqueIn(int folderFd, const std::string& name, std::string& leaf)
{
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(6, 'X');
        for (char& c : suffix)
            c = kLetters[random() % (sizeof kLetters - 1)];
        leaf = "." + name + "." + suffix;
        const int fd = ::openat(folderFd, leaf.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                                0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

using detail::ErrnoText;
using detail::SystemErrorFromErrno;

Result<std::string> ReadFileBytes(const std::filesystem::path& path)
{
    const std::wstring name = PathToText(path);
    NoteFileOpen();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const int openError = errno;
    std::error_code ec;
    if (fd < 0 && std::filesystem::is_directory(path, ec)) {
        SetLastSystemError(syserr::kAccessDenied);
        return Error{Status::ReadFailed, name + L": is a folder, not a file"};
    }
    if (fd < 0) {
        const int err = openError;
        const int code = SystemErrorFromErrno(err, path);
        SetLastSystemError(code);
        if (code == syserr::kFileNotFound || code == syserr::kPathNotFound)
            return Error{Status::FileNotFound, name + L": file not found"};
        return Error{Status::ReadFailed, name + L": cannot open: " + ErrnoText(err)};
    }
    // A folder opens for reading too: told by the open file, not by a look-up of the path before.
    struct stat opened {};
    const bool stated = ::fstat(fd, &opened) == 0;
    if (stated && S_ISDIR(opened.st_mode)) {
        ::close(fd);
        SetLastSystemError(syserr::kAccessDenied);
        return Error{Status::ReadFailed, name + L": is a folder, not a file"};
    }
    std::string bytes;
    // Room for the whole file at once: a table of megabytes grown chunk by chunk is copied over
    // and over.
    if (stated && S_ISREG(opened.st_mode) && opened.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(opened.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            SetLastSystemError(SystemErrorFromErrno(err, path));
            return Error{Status::ReadFailed, name + L": read error: " + ErrnoText(err)};
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

AtomicFile::~AtomicFile()
{
    Discard();
}

Status AtomicFile::Fail(int err, Status status, std::wstring_view what)
{
    SetLastSystemError(SystemErrorFromErrno(err, m_target));
    m_message = PathToText(m_target) + L": " + std::wstring(what) + L": " + ErrnoText(err);
    Discard();
    return status;
}

void AtomicFile::Discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        RemoveTemporary();
    }
    CloseFolder();
}

// Through the folder it was made in: a folder moved away since still loses it.
void AtomicFile::RemoveTemporary()
{
    if (m_folderFd >= 0 && !m_temp.empty())
        ::unlinkat(m_folderFd, m_temp.filename().c_str(), 0);
}

void AtomicFile::CloseFolder()
{
    if (m_folderFd >= 0) {
        ::close(m_folderFd);
        m_folderFd = -1;
    }
}

Status AtomicFile::Begin(const std::filesystem::path& target)
{
    Discard();
    m_target = target;
    m_message.clear();
    std::error_code ec;
    if (std::filesystem::is_directory(target, ec))
        return Fail(EISDIR, Status::WriteFailed, L"cannot replace");
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && !ModeLetsUserWrite(existing)) {
        SetLastSystemError(syserr::kAccessDenied);
        m_message = PathToText(target) + L": read-only";
        return Status::WriteFailed;
    }

    // The temporary file must live in the target's folder: rename is atomic only within one file
    // system. The leading dot keeps it out of the way of folder listings by people.
    const auto folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    // The folder's bits decide as the file's do: root would otherwise write into a folder its
    // owner made read-only.
    struct stat folderState {};
    if (::stat(folder.c_str(), &folderState) == 0 && S_ISDIR(folderState.st_mode) &&
        !ModeLetsUserWrite(folderState)) {
        SetLastSystemError(syserr::kAccessDenied);
        m_message = PathToText(target) + L": cannot create a file beside it: " + ErrnoText(EACCES);
        return Status::WriteFailed;
    }
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::string leaf;
    const int fd = folderFd < 0 ? -1 : CreateUniqueIn(folderFd, target.filename().string(), leaf);
    if (fd < 0) {
        const int err = errno;
        if (folderFd >= 0)
            ::close(folderFd);
        // A missing folder means the path, not the file, is wrong.
        const Status status = err == ENOENT ? Status::FileNotFound : Status::WriteFailed;
        SetLastSystemError(err == ENOENT ? syserr::kPathNotFound
                                         : SystemErrorFromErrno(err, target));
        m_message = PathToText(target) + L": cannot create a file beside it: " + ErrnoText(err);
        return status;
    }
    m_fd = fd;
    m_folderFd = folderFd;
    m_temp = folder / leaf;

    // mkstemp creates the file private; give it the old file's permissions, or the usual ones.
    struct stat old {};
    mode_t mode = 0;
    if (::stat(target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(m_fd, mode);
    return Status::Ok;
}

Status AtomicFile::Write(std::span<const std::byte> bytes)
{
    if (m_fd < 0)
        return Status::WriteFailed;
    const auto* data = reinterpret_cast<const char*>(bytes.data());
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return Fail(errno, Status::WriteFailed, L"cannot write");
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return Status::Ok;
}

Status AtomicFile::Write(std::string_view bytes)
{
    return Write(std::as_bytes(std::span(bytes.data(), bytes.size())));
}

Status AtomicFile::CopyFrom(int from, std::uint64_t offset, std::uint64_t bytes, int& readError)
{
    readError = 0;
    if (m_fd < 0)
        return Status::WriteFailed;
    auto position = static_cast<off_t>(offset);
    std::uint64_t left = bytes;
    // The system's copy first; a file system or kernel without it gets a copy through a buffer.
    while (left > 0) {
        const ssize_t copied =
            ::copy_file_range(from, &position, m_fd, nullptr, static_cast<std::size_t>(left), 0);
        if (copied > 0) {
            left -= static_cast<std::uint64_t>(copied);
            continue;
        }
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied < 0 &&
            (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP))
            break;
        if (copied == 0) {
            readError = EIO;  // the source ended early
            return Status::ReadFailed;
        }
        const int err = errno;
        if (err == ENOSPC || err == EFBIG || err == EDQUOT || err == EBADF)
            return Fail(err, Status::WriteFailed, L"cannot write");
        readError = err;
        return Status::ReadFailed;
    }
    std::vector<char> chunk(static_cast<std::size_t>(std::min<std::uint64_t>(left, 8u << 20)));
    while (left > 0) {
        const ssize_t n = ::pread(
            from, chunk.data(),
            static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size())), position);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            readError = n < 0 ? errno : EIO;
            return Status::ReadFailed;
        }
        if (Status s = Write(std::string_view(chunk.data(), static_cast<std::size_t>(n)));
            s != Status::Ok)
            return s;
        position += n;
        left -= static_cast<std::uint64_t>(n);
    }
    return Status::Ok;
}

Status AtomicFile::Commit()
{
    if (m_fd < 0)
        return Status::WriteFailed;
    if (::close(m_fd) != 0) {
        const int err = errno;
        m_fd = -1;
        RemoveTemporary();
        CloseFolder();
        SetLastSystemError(SystemErrorFromErrno(err, m_target));
        m_message = PathToText(m_target) + L": cannot write: " + ErrnoText(err);
        return Status::WriteFailed;
    }
    m_fd = -1;
    // The temporary by its folder's handle, the target by the path asked for: a folder moved
    // away meanwhile makes the rename fail rather than save somewhere the user did not name.
    if (::renameat(m_folderFd, m_temp.filename().c_str(), AT_FDCWD, m_target.c_str()) != 0) {
        const int err = errno;
        RemoveTemporary();
        CloseFolder();
        SetLastSystemError(SystemErrorFromErrno(err, m_target));
        m_message = PathToText(m_target) + L": cannot replace: " + ErrnoText(err);
        return Status::WriteFailed;
    }
    CloseFolder();
    NoteFilesChanged();
    return Status::Ok;
}

}  // namespace host

// Whole-file reads and the temporary-file-then-rename writer every file writer of the host uses,
// plus the mapping of errno to the platform's error numbers.
#pragma once

#include "host/base/result.h"
#include "host/export.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace host {

namespace detail {

// The platform's number for errno err met on path (syserr::...): a missing file is kFileNotFound
// when its folder exists, else kPathNotFound.
int SystemErrorFromErrno(int err, const std::filesystem::path& path);

// The errno text, for messages ("Permission denied").
std::wstring ErrnoText(int err);

}  // namespace detail

// The whole file. FileNotFound when missing, ReadFailed otherwise; the message names the path.
// Sets LastSystemError() on failure.
HOST_API Result<std::string> ReadFileBytes(const std::filesystem::path& path);

// Writes a new version of a file beside it and puts it in place with one rename at Commit, so
// readers see the old file or the new one, never a part. Dropped without Commit (or after a
// failure), the temporary file is removed and the old file is untouched. Every failure sets
// LastSystemError() and keeps a message naming the target.
class HOST_API AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file for target, which must be a real (normalised) path. A target
    // that is a folder is refused with kAccessDenied, a missing folder with kPathNotFound. An
    // existing target the user may not write by its mode bits (a read-only file) is refused
    // with kAccessDenied and the message "<path>: read-only", before anything is written; so is
    // a folder whose mode bits keep the user from writing in it. The bits decide for root too.
    Status Begin(const std::filesystem::path& target);
    Status Write(std::span<const std::byte> bytes);
    Status Write(std::string_view bytes);
    // Appends bytes bytes of the open file from, read from offset on, copied by the system where
    // it can (no pass through this process). A failure to read from is reported as its errno in
    // readError, the file left open; a failure to write fails the file as Write does.
    Status CopyFrom(int from, std::uint64_t offset, std::uint64_t bytes, int& readError);
    Status Commit();

    bool IsOpen() const { return m_fd >= 0; }
    const std::wstring& LastMessage() const { return m_message; }

private:
    Status Fail(int err, Status status, std::wstring_view what);
    void Discard();
    void RemoveTemporary();
    void CloseFolder();

    int m_fd = -1;
    int m_folderFd = -1;  // the target's folder, which the temporary file was made in
    std::filesystem::path m_target;
    std::filesystem::path m_temp;
    std::wstring m_message;
};

}  // namespace host

// Text and file helpers for painting.
#include "host/ui/detail/paint_io.h"

#include "host/base/text.h"

#include <cstdio>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace host::detail {

// Moves whole files between disk and memory, reporting failures as Error results that begin with
// the caller's path. Both the reader and the writer go through PathFromWide, so a wide name
// reaches the file system as the same UTF-8 bytes either way.
std::filesystem::path PathFromWide(const std::wstring& path)
{
    return std::filesystem::path(ToUtf8(path));
}

Result<std::vector<std::byte>> ReadWholeFile(const std::wstring& path)
{
    std::ifstream in(PathFromWide(path), std::ios::binary);
    if (!in)
        return Error{Status::FileNotFound, path + L": cannot open for reading"};
    std::vector<std::byte> bytes;
    char buffer[65536];
    // The last, partial block makes read fail, but gcount still counts its bytes: 70000 bytes
    // arrive as 65536, then 4464, then 0, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        const auto* first = reinterpret_cast<const std::byte*>(buffer);
        bytes.insert(bytes.end(), first, first + in.gcount());
    }
    if (in.bad())
        return Error{Status::ReadFailed, path + L": read error"};
    return bytes;
}

Result<std::size_t> WriteFileAtomically(const std::wstring& path, std::span<const std::byte> bytes)
{
    namespace fs = std::filesystem;
    const fs::path target = PathFromWide(path);
    if (target.filename().empty())
        return Error{Status::InvalidInput, path + L": no file name"};
    // Staying in the target's directory keeps the rename within one file system; the process id
    // keeps two processes from sharing a temporary file.
    fs::path temp = target;
    temp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return Error{Status::WriteFailed, path + L": cannot create a temporary file beside it"};
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closed before the test, because buffered bytes may fail only when flushed.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            return Error{Status::WriteFailed, path + L": writing the temporary file failed"};
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return Error{Status::WriteFailed,
                     path + L": cannot replace the file: " + FromUtf8(ec.message())};
    }
    return bytes.size();
}

}  // namespace host::detail

// The drawing write that keeps the previous file as a backup.
#include "host/dxf/backup_write.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <system_error>

namespace host::dxf {

std::filesystem::path BackupPathOf(const std::filesystem::path& path)
{
    std::filesystem::path backup = path;
    // "house.dxf" gives "house.bak"; a name without an extension gains one.
    backup.replace_extension(".bak");
    return backup;
}

Result<std::size_t> WriteKeepingBackup(const Database& db, const std::filesystem::path& path,
                                       const WriteOptions& options)
{
    std::error_code error;
    // With an error code this gives false instead of throwing when path is missing, so a first
    // save goes straight to Write.
    if (std::filesystem::is_regular_file(path, error)) {
        const std::filesystem::path backup = BackupPathOf(path);
        // Copied, not renamed, so path keeps its content until Write runs, and a failed copy
        // returns before that.
        std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing,
                                   error);
        if (error)
            return Error{Status::WriteFailed, PathToText(backup) + L": cannot keep a backup: " +
                                                  FromUtf8(error.message())};
    }
    return Write(db, path, options);
}

}  // namespace host::dxf

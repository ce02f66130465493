// Saving a drawing over its file with the previous file kept beside it as "<name>.bak", as a
// registration stamps a stored drawing and a user can still reach what it was before.
#pragma once

#include "host/base/result.h"
#include "host/db/fwd.h"
#include "host/dxf/dxf_file.h"
#include "host/export.h"

#include <cstddef>
#include <filesystem>

namespace host::dxf {

// The backup a write keeping one leaves beside path: its extension replaced by ".bak".
HOST_API std::filesystem::path BackupPathOf(const std::filesystem::path& path);

// Copies an existing file at path to its backup (replacing an older backup), then writes the
// drawing as Write does. Write's answers and errors; WriteFailed naming the backup when the copy
// fails, in which case the file is left as it was.
HOST_API Result<std::size_t> WriteKeepingBackup(const Database& db,
                                                const std::filesystem::path& path,
                                                const WriteOptions& options = {});

}  // namespace host::dxf

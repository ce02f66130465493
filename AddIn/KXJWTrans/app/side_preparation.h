// The batch export's flat copy of a work drawing, made in a database of its own: each block
// reference lying in model space becomes its entities one level deep, their ByBlock and ByLayer
// properties made explicit, without points or entities on the purge layers. Nothing is opened in
// the editor, and no layer is purged.
#pragma once

#include "host/base/result.h"
#include "host/db/database.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kxjwtrans {

// The prepared copy of a work file: its path up to the last point followed by "T.dwg".
std::filesystem::path PreparedCopyPath(const std::filesystem::path& workFile);

// The format a prepared copy of db is saved in: 2000 for a drawing of 2004 or older, else 2004.
std::wstring PreparedCopyVersion(const host::Database& db);

// Explodes model space's references in db as described above.
void FlattenModelSpace(host::Database& db, const std::vector<std::wstring>& purgeLayers);

// Reads the work file, flattens it and saves the prepared copy (the 2000 format for a drawing of
// 2004 or older, else the 2004 format), then deletes the work file. The copy's path, or the
// reason; on failure the work file stays.
host::Result<std::filesystem::path> PrepareInSideDatabase(
    const std::filesystem::path& workFile, const std::vector<std::wstring>& purgeLayers);

}  // namespace kxjwtrans

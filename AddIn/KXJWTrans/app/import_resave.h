// After an import, the converter's drawing is read once and saved again through the host over the
// same path: in the 2004 format when it came newer than that, else in the 2000 format.
#pragma once

#include "host/base/result.h"

#include <filesystem>

namespace kxjwtrans {

// The file format the re-save writes for a drawing read as version ("AC1027" ...).
std::wstring ResaveVersionFor(const std::wstring& version);

// Re-saves the drawing at path (a ".dwg" name stands for the ".dxf" beside it). Fails with the
// reason for an empty path, a drawing that cannot be read or a save that fails; the file stays
// whole then.
host::Status ResaveImported(const std::filesystem::path& path);

}  // namespace kxjwtrans

// Replaces a file with new content through a temporary file in the same folder and one rename,
// so readers see the old file or the new one, never a part.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "host/base/status.h"

namespace host::dxf {

// Writes the parts in order. WriteFailed (FileNotFound for a missing folder), logged with the
// path and the system's reason; the old file is untouched and no temporary file stays behind.
Status WriteFileAtomically(const std::filesystem::path& path,
                           std::initializer_list<std::string_view> parts);

}  // namespace host::dxf

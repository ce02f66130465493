// The preview image a drawing file carries, for file dialogs and part browsers.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "host/base/result.h"
#include "host/export.h"

namespace host::dxf {

// The encoded preview image (BMP or PNG, as host::DecodeImage reads them) of the drawing at
// path; nullopt when the drawing has none. Drawings are DXF files, and DXF files carry none here.
// A ".dwg" or ".dwt" path means the ".dxf" of the same base name beside it. FileNotFound, naming
// the path, when there is no such drawing. Never throws.
HOST_API Result<std::optional<std::vector<std::byte>>> ReadDrawingPreview(
    const std::filesystem::path& path);

}  // namespace host::dxf

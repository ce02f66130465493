// Preview images of drawing files. The host reads and writes drawings as DXF only, and keeps no
// preview image in them, so a drawing that exists has no preview.
#include "host/dxf/drawing_preview.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <system_error>

namespace host::dxf {

namespace {

bool IsDwgFileName(const std::filesystem::path& path)
{
    const std::wstring ext = PathToText(path.extension());
    return EqualCaseless(ext, L".dwg") || EqualCaseless(ext, L".dwt");
}

bool Exists(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The file a drawing path stands for: itself, or for a DWG name the DXF beside it.
std::optional<std::filesystem::path> DrawingFile(const std::filesystem::path& path)
{
    if (!IsDwgFileName(path))
        return Exists(path) ? std::optional(path) : std::nullopt;
    for (const char* ext : {".dxf", ".DXF"}) {
        std::filesystem::path beside = path;
        beside.replace_extension(ext);
        if (Exists(beside))
            return beside;
    }
    return std::nullopt;
}

}  // namespace

Result<std::optional<std::vector<std::byte>>> ReadDrawingPreview(
    const std::filesystem::path& path)
{
    return Guarded(Result<std::optional<std::vector<std::byte>>>(
                       Status::ReadFailed, PathToText(path) + L": cannot be read"),
                   [&]() -> Result<std::optional<std::vector<std::byte>>> {
                       if (!DrawingFile(path))
                           return Error{Status::FileNotFound,
                                        PathToText(path) + L": no such drawing"};
                       return std::optional<std::vector<std::byte>>();
                   });
}

}  // namespace host::dxf

#include "AddIn/KxAinReport/area/working_copy.h"

#include <system_error>

namespace kxreport {

namespace fs = std::filesystem;

std::optional<fs::path> AreaWorkingCopyPath(const fs::path& drawing)
{
    if (!drawing.has_filename() || drawing.stem().empty())
        return std::nullopt;
    fs::path copy = drawing.parent_path() / drawing.stem();
    copy += "_Area.dxf";
    return copy;
}

bool WriteAreaWorkingCopy(const fs::path& drawing, const fs::path& copy)
{
    std::error_code error;
    if (!fs::is_regular_file(drawing, error))
        return false;
    fs::path temporary = copy;
    temporary += ".tmp";
    fs::copy_file(drawing, temporary, fs::copy_options::overwrite_existing, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    fs::rename(temporary, copy, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace kxreport

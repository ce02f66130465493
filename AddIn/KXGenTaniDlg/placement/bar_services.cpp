/*
 * Tests a path by trying to open it, so a regular file that exists but cannot be read counts as
 * missing.
 */
#include "AddIn/KXGenTaniDlg/placement/bar_services.h"

#include "host/base/paths.h"

#include <fstream>

namespace gentani {

bool FileExists(const std::wstring& path)
{
    if (path.empty())
        return false;
    const auto file = host::NormalizePath(path);
    if (!host::IsRegularFile(file))
        return false;
    std::ifstream in(file);
    return in.is_open();
}

}  // namespace gentani

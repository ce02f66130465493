// Finding hostcad's start-up files in its support folders.
#include "host/app/support_folders.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <optional>
#include <system_error>

namespace host {
namespace {

// The file the drawing reader takes for path, found ignoring case: the file itself, or for a
// DWG name the DXF of the same base name beside it.
std::optional<std::filesystem::path> FindStartFile(const std::filesystem::path& path)
{
    std::error_code ec;
    if (auto found = FindCaseless(PathToText(path)); found && std::filesystem::is_regular_file(*found, ec))
        return found;
    const std::wstring ext = PathToText(path.extension());
    if (!EqualCaseless(ext, L".dwg") && !EqualCaseless(ext, L".dwt"))
        return std::nullopt;
    std::filesystem::path dxf = path;
    dxf.replace_extension(".dxf");
    if (auto found = FindCaseless(PathToText(dxf)); found && std::filesystem::is_regular_file(*found, ec))
        return found;
    return std::nullopt;
}

// The file name of the first folder that holds it.
std::optional<std::filesystem::path> FindInFolders(const std::wstring& name,
                                                  const std::vector<std::wstring>& folders)
{
    for (const std::wstring& folder : folders) {
        std::wstring joined = folder;
        if (!joined.empty() && joined.back() != L'\\' && joined.back() != L'/')
            joined += L'\\';
        if (auto found = FindStartFile(NormalizePath(joined + name)))
            return found;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::wstring> SplitSupportFolders(const std::wstring& value)
{
    std::vector<std::wstring> folders;
    for (std::wstring piece : Split(value, L";")) {
        if (piece.size() >= 2 && piece.front() == L'"' && piece.back() == L'"')
            piece = piece.substr(1, piece.size() - 2);
        if (!Trim(piece).empty())
            folders.push_back(piece);
    }
    return folders;
}

std::filesystem::path FindInSupportFolders(const std::filesystem::path& name,
                                           const std::vector<std::wstring>& folders)
{
    const std::wstring text = PathToText(name);
    if (text.find_first_of(L"/\\") != std::wstring::npos || FindStartFile(name))
        return name;
    return FindInFolders(text, folders).value_or(name);
}

std::optional<std::filesystem::path> FindStartupLoaderList(const std::vector<std::wstring>& folders)
{
    return FindInFolders(L"acad.rx", folders);
}

}  // namespace host

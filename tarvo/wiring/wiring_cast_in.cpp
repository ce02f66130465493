/*
 * Turns the full path of the cast-in part's table into a text relative to the standard-parts
 * folder for the settings, and back into a full path when it is read. Both directions use the same
 * inside-the-folder test and refuse "..", so a stored text reads back under the same rule. From
 * the table's path and the drawing scale it also derives the part's drawing file and its size.
 */
#include "tarvo/wiring/wiring_cast_in.h"

#include "tarvo/common/settings_access.h"

#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/base/text.h"

namespace tarvo::wiring {
namespace {

constexpr wchar_t kCastInSection[] = L"環境設定";
constexpr wchar_t kCastInKey[] = L"打込配管";

// Trailing separators go, so that the rest of a path inside the folder begins with its separator.
// A text of separators alone becomes empty, which the callers refuse.
std::wstring CastInFolderText(std::wstring_view folder)
{
    while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/'))
        folder.remove_suffix(1);
    return std::wstring(folder);
}

bool IsCastInSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

// The rest of path after folder and one separator, when path lies inside folder (any case).
std::optional<std::wstring> CastInRestInside(std::wstring_view folder, std::wstring_view path)
{
    // The length test comes first because it guards the index below. The separator test keeps out
    // neighbours: with folder "D:\parts", "D:\parts2\a.csv" has "2" where the separator must be.
    if (folder.empty() || path.size() <= folder.size() + 1 ||
        !host::EqualCaseless(path.substr(0, folder.size()), folder) ||
        !IsCastInSeparator(path[folder.size()]))
        return std::nullopt;
    // The separator stays at the front, so folder and rest can be joined directly.
    return std::wstring(path.substr(folder.size()));
}

bool CastInHasParentStep(std::wstring_view path)
{
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsCastInSeparator(path[end]))
            ++end;
        // Only a whole element counts: "a\..\b" is caught, "a..b" is not.
        if (path.substr(start, end - start) == L"..")
            return true;
        start = end + 1;
    }
    return false;
}

bool CastInIsFullPath(std::wstring_view path)
{
    // A colon anywhere counts as a drive; two leading separators mean a network path.
    return path.find(L':') != std::wstring_view::npos ||
           (path.size() >= 2 && IsCastInSeparator(path[0]) && IsCastInSeparator(path[1]));
}

}  // namespace

std::optional<std::wstring> CastInPathBelow(std::wstring_view partsFolder, std::wstring_view stored)
{
    const std::wstring folder = CastInFolderText(partsFolder);
    if (folder.empty() || stored.empty())
        return std::nullopt;
    std::wstring rest;
    if (const auto inside = CastInRestInside(folder, stored))
        rest = *inside;
    else if (CastInIsFullPath(stored))
        return std::nullopt;
    else
        rest = IsCastInSeparator(stored.front()) ? std::wstring(stored) : L"\\" + std::wstring(stored);
    // Checked for both branches, since "D:\parts\..\x" also passes the folder test.
    if (CastInHasParentStep(rest) || CastInIsFullPath(rest))
        return std::nullopt;
    return folder + rest;
}

std::optional<std::wstring> CastInConduitTable()
{
    // KxConfig.ini's value first; without the key there, the main settings file's.
    auto stored = ReadKey(ConfigFile(), kCastInSection, kCastInKey);
    if (!stored)
        stored = ReadSetting(kCastInSection, kCastInKey);
    // An empty value in KxConfig.ini ends here; only a missing key falls back.
    if (stored->empty())
        return std::nullopt;
    const auto table = CastInPathBelow(ReadSetting(kCastInSection, L"標準部品"), *stored);
    if (!table || !host::PathExists(*table))
        return std::nullopt;
    return table;
}

std::optional<std::wstring> CastInStoredText(std::wstring_view partsFolder,
                                             std::wstring_view table)
{
    if (table.find_first_of(L"\r\n") != std::wstring_view::npos)
        return std::nullopt;
    auto rest = CastInRestInside(CastInFolderText(partsFolder), table);
    if (!rest || CastInHasParentStep(*rest))
        return std::nullopt;
    return rest;
}

bool StoreCastInConduitTable(const std::wstring& table)
{
    const auto text = CastInStoredText(ReadSetting(kCastInSection, L"標準部品"), table);
    // A refused table stops before the write, so the old value stays.
    return text && KxComn_writeConfig(kCastInSection, kCastInKey, text->c_str(), nullptr) != 0;
}

double CastInPartScale(double drawingScale)
{
    const double s = drawingScale < 1.0 ? 1.0 : drawingScale;
    // Scale 50 gives 50 * 1.25 / 100 = 0.625, and 200 gives 1.6.
    const double k = s < 30.0 ? 1.0 : s < 100.0 ? 1.25 : s < 200.0 ? 1.0 : 0.8;
    return s * k / 100.0;
}

std::optional<std::wstring> CastInPartDrawing(std::wstring_view table, std::wstring_view ssnm)
{
    if (ssnm.empty() || ssnm == L".." || ssnm.find_first_of(L"\\/:") != std::wstring_view::npos)
        return std::nullopt;
    const std::size_t cut = table.find_last_of(L"\\/");
    if (cut == std::wstring_view::npos || cut == 0)
        return std::nullopt;
    // Table "D:\p\BOX\BOX.csv" with "A1" gives "D:\p\BOX\A1-01.dxf".
    return std::wstring(table.substr(0, cut + 1)) + std::wstring(ssnm) + L"-01.dxf";
}

}  // namespace tarvo::wiring

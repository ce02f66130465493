/*
 * Splits a full path into a row's folder and file name and joins them again into the path to
 * attach; because DrawingPath puts ".dwg" after the bare name, a listed "arch.dxf" in "C:\plans"
 * gives "C:\plans\arch.dwg".
 */
#include "AddIn/KxXrefCommands/overlay/overlay_rows.h"

#include <algorithm>

namespace kxxref {

namespace {
constexpr std::size_t kExtensionChars = 4;  // ".dwg"
}  // namespace

std::wstring ReferenceName(const OverlayRow& row)
{
    std::wstring name = row.fileName;
    // The last dot counts: "plan.v2.dxf" becomes "plan.v2", and a name without a dot is returned
    // whole.
    const std::size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name.erase(dot, kExtensionChars);
    return name;
}

std::wstring DrawingPath(const OverlayRow& row)
{
    return row.folder + L"\\" + ReferenceName(row) + L".dwg";
}

std::optional<OverlayRow> RowOfPath(std::wstring_view path)
{
    // The host's own paths may use "/" as well.
    std::size_t cut = path.find_last_of(L"\\/");
    std::size_t nameStart = cut;
    if (cut == std::wstring_view::npos) {
        cut = path.rfind(L':');
        if (cut == std::wstring_view::npos)
            return std::nullopt;
        nameStart = cut;
        ++cut;  // "C:arch.dwg": the folder keeps its colon
    }
    // For "C:\plans\arch.dwg" cut and nameStart are both 8, so the separator lands in neither
    // part.
    return OverlayRow{.fileName = std::wstring(path.substr(nameStart + 1)),
                      .folder = std::wstring(path.substr(0, cut))};
}

bool IsListed(const std::vector<OverlayRow>& rows, const OverlayRow& row)
{
    return std::any_of(rows.begin(), rows.end(), [&row](const OverlayRow& listed) {
        return listed.fileName == row.fileName && listed.folder == row.folder;
    });
}

}  // namespace kxxref

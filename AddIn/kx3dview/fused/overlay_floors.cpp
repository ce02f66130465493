/*
 * Works out the neighbours' file names from the text of the path alone; whether those files exist
 * is not checked.
 */
#include "AddIn/kx3dview/fused/overlay_floors.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace kx3d {

std::optional<NeighbourFloors> NeighbourFloorPaths(const std::wstring& path)
{
    // The drawing's folder (drive included) and extension stay; the name changes.
    const std::size_t slash = path.find_last_of(L"\\/");
    // The folder keeps its trailing separator, so joining it back needs none; a bare file name
    // gives an empty folder.
    const std::wstring folder = slash == std::wstring::npos ? L"" : path.substr(0, slash + 1);
    std::wstring name = path.substr(folder.size());
    const std::size_t dot = name.rfind(L'.');
    const std::wstring extension = dot == std::wstring::npos ? L"" : name.substr(dot);
    name = name.substr(0, name.size() - extension.size());
    const std::size_t dash = name.rfind(L'-');
    if (name.empty() || (name.back() != L'F' && name.back() != L'f') || dash == std::wstring::npos)
        return std::nullopt;
    const std::wstring prefix = name.substr(0, dash + 1);
    const std::wstring floor = name.substr(dash + 1);
    const bool basement = !floor.empty() && (floor[0] == L'B' || floor[0] == L'b');
    // The text still carries its final F, where the conversion has to stop: "12F" counts as 12.
    const int n = host::WtoI(basement ? floor.substr(1) : floor);
    std::wstring below, above;
    // There is no floor 0, so B1 and 1 need their own cases. Basement numbers grow downwards: B3
    // has B4 below and B2 above. Results are written with capital B and F whatever the input used.
    if (basement && n == 1) {
        below = host::Format(L"%sB2F", prefix);
        above = host::Format(L"%s1F", prefix);
    } else if (basement) {
        below = host::Format(L"%sB%dF", prefix, n + 1);
        above = host::Format(L"%sB%dF", prefix, n - 1);
    } else if (n == 1) {
        below = host::Format(L"%sB1F", prefix);
        above = host::Format(L"%s2F", prefix);
    } else {
        below = host::Format(L"%s%dF", prefix, n - 1);
        above = host::Format(L"%s%dF", prefix, n + 1);
    }
    return NeighbourFloors{folder + below + extension, folder + above + extension};
}

}  // namespace kx3d

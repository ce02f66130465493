// The rows of the drawing-overlay list: a drawing file by its name and folder, the reference name
// it is attached under (the name without its four-character extension) and the path attached.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kxxref {

struct OverlayRow {
    std::wstring fileName;  // "arch.dwg"
    std::wstring folder;    // "C:\plans", no trailing backslash
    bool checked = false;   // the plan's architectural drawing
    bool selected = false;
    bool operator==(const OverlayRow&) const = default;
};

// The file name without the four characters from its last dot on ("arch.dwg" gives "arch").
std::wstring ReferenceName(const OverlayRow& row);
// The folder, a backslash, the reference name and ".dwg".
std::wstring DrawingPath(const OverlayRow& row);

// A full path cut at its last backslash or slash (after a drive colon when there is neither);
// nullopt for a path with none of them.
std::optional<OverlayRow> RowOfPath(std::wstring_view path);

// Whether a row of the same file name and folder is listed.
bool IsListed(const std::vector<OverlayRow>& rows, const OverlayRow& row);

}  // namespace kxxref

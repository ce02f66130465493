// The recent-parts history: the part to place again (PartPlaceInfo), its description's four
// values, and the list file beside the drawing ("<drawing>.box"), one entry a line in six
// "|"-separated fields padded to fixed columns: name to 40, scale to 50, height to 60, view to
// 70, a reserved blank to 100, then the part's path. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The part to place: its drawing, its description ("名称：%s   倍率：%s   高さ：%s   視方向：%s"),
// and two values carried along unread.
struct PartPlaceInfo {
    std::wstring partPath;
    std::wstring description;
    std::wstring extraText;
    int extraNumber = 0;
};

namespace tarvo::ui {

// The most entries a history holds and a list file gives.
inline constexpr std::size_t kHistoryEntries = 30;

// The four values of a description; a value ends at the next blank.
struct PartDescription {
    std::wstring name, scale, height, view;
};
PartDescription ParseDescription(const std::wstring& description);
// The description of the four values, in the form above.
std::wstring DescriptionOf(const std::wstring& name, const std::wstring& scale,
                           const std::wstring& height, const std::wstring& view);

// Whether the two entries name the same placement: the same path, name and view, and equal
// scale and height numbers.
bool IsSamePlacement(const PartPlaceInfo& a, const PartPlaceInfo& b);

// The list-file line of an entry (without its line end).
std::wstring HistoryLine(const PartPlaceInfo& entry);

// The entries of a list file, oldest first: its last kHistoryEntries rows with six fields or more
// (shorter rows are skipped). An empty list for a missing or unreadable file.
std::vector<PartPlaceInfo> ReadHistoryList(const std::wstring& file);
// Replaces the file by the entries' lines, in the encoding an existing file has (a new file:
// UTF-8); false when it cannot be written (the old file stays whole).
bool WriteHistoryList(const std::wstring& file, const std::vector<PartPlaceInfo>& entries);

// The list file of a drawing file: its extension replaced by ".box", or ".box" added when the
// file name has none. A dot inside a folder name does not count. Empty for an empty name.
std::wstring HistoryFileName(std::wstring_view drawingFile);

}  // namespace tarvo::ui

// The information dialog's model of one standard drawing's groups: the groups read with a
// construction code derived for records stored without one, the mapping between list lines and
// records, and the item-line edits (insert, delete, move up and down) that keep the label fields
// (symbol and count, equipment name) on their lines while the details move. Main thread only.
#pragma once

#include "AddIn/KXOStdInfo/info/choice_lists.h"
#include "AddIn/KXOStdInfo/info/info_groups.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kxostd {

using InfoGroupSet = std::vector<InfoGroup>;  // index g holds group number g + 1

inline constexpr int kInfoColumnCount = 17;
// A list line: columns 0 to 15 show fields 0 to 15, column 16 field 17.
using InfoListLine = std::array<std::wstring, kInfoColumnCount>;
inline constexpr int kRemarkField = 17;
inline constexpr int kConstructionLookupField = 16;
inline constexpr int kCinetField = 18;
inline constexpr int kConstructionField = 20;

// The groups of the sheet-number text. A record whose field 16 is not empty and which was stored
// with at most 20 pieces gets field 20 from the construction names: the matching name, else "-"
// for an item record (a header record keeps it empty).
InfoGroupSet ReadInfoGroupSet(host::ObjectId carrier, const AttributeLists& lists);

// The line of a record by the list mapping, and a line's texts back into a record (the fields
// without a column stay); texts are cut at 259 characters.
InfoListLine ListLineOf(const InfoRecord& record);
void StoreListLine(InfoRecord& record, const InfoListLine& line);

// The group's item records' lines, in record order.
std::vector<InfoListLine> ListLinesOf(const InfoGroup& group);
// Lines 0 to last back into records 2 to last + 2; lines past the group's records are skipped.
void StoreListLines(InfoGroup& group, const std::vector<InfoListLine>& lines, int last);

// A record made of the line's texts, with empty label fields, inserted above (below false) or
// below the anchor line, the labels from there on kept on their lines; without an anchor it is
// appended, labels untouched.
void InsertItemRecord(InfoGroup& group, const InfoListLine& line, std::optional<int> anchor,
                      bool below);
// Deletes the item line k: an unlabelled line goes; a labelled one keeps its labels while the
// details below move up to the first unlabelled line, which goes (or the last line keeps its
// labels with empty details). False for a line that does not exist.
bool DeleteItemLine(InfoGroup& group, int line);
// Exchange the details (fields 2 to 24) of line k with the line above or below; false when there
// is no such line.
bool MoveItemUp(InfoGroup& group, int line);
bool MoveItemDown(InfoGroup& group, int line);

// Every group with records back under its number (header records as read); the first refusal's
// text, or nullopt when all were written.
std::optional<std::wstring> WriteInfoGroups(host::ObjectId carrier, const InfoGroupSet& groups);

}  // namespace kxostd

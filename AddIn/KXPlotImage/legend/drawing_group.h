// The drawing group of a legend check: the drawings of the current drawing's folder that share
// its group id (the drawing property "PICKUP_GID"), the moves between the check-target list and
// the other drawings, and the stamping of a new group id into every target drawing.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"

#include <ctime>
#include <set>
#include <string>
#include <string_view>

namespace kxplot {

inline constexpr wchar_t kPickupGroupProperty[] = L"PICKUP_GID";

// 0 with the drawing's "PICKUP_GID"; -1 (text empty) when it has none.
int ReadPickupGroupId(const host::Database& db, std::wstring& groupId);
// Sets "PICKUP_GID", adding it when missing. 0; -1 when the drawing refuses the properties.
int WritePickupGroupId(std::wstring_view groupId, host::Database& db);

// "PICKUP:yyyymmdd-hhmmss" of the local time.
std::wstring MakePickupGroupId(const std::tm& local);

// Moves the entries at the selected rows of source, in order, to the end of destination; with
// keepFirst the first entry never moves. True when anything moved.
bool MoveDrawingEntries(host::StringList& source, host::StringList& destination,
                        const std::set<int>& selectedRows, bool keepFirst);

// The file of a drawing of the folder: "<folder>\<name>", a ".dwg" name standing for the DXF
// beside it.
std::wstring GroupDrawingPath(std::wstring_view folder, std::wstring_view name);

// Writes the group id into every target drawing: the first one (the current drawing, db) is
// saved to its file, every other one is read, stamped and saved back keeping its modification
// time; each save keeps the former file as "<name>.bak" and goes through a temporary file.
// When a target other than the first is open in this host or cannot be written, the warning
// "図面（%s）がオープンされています。..." names it and nothing is stamped: -1. A target that
// cannot be read is left out. 0 otherwise.
int StampDrawingGroup(host::Database& current, std::wstring_view folder,
                      const host::StringList& targets, std::wstring_view groupId);

}  // namespace kxplot

// The route log log.csv in the project root: one entry per searched cable (a stamp line, the
// two pieces of equipment with the search's times and call count, a line per route element),
// the newest entry on top. A command gathers its entries and writes the file once.
#pragma once

#include "AddIn/KXSetCableInfo/routes/route_graph.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cableinfo {

struct RouteLogEntry {
    std::wstring fromMark, toMark;  // CB01 of the two pieces of equipment
    std::vector<int> path;          // graph indexes; empty when no route joined them
    std::uint32_t searchMs = 0, cumulativeMs = 0;
    int calls = 0;
};

// The entry's lines, each ended by "\n", stamped with the host clock's local time and the path
// the drawing was opened from.
std::wstring FormatRouteLogEntry(const CableRouteGraph& graph, const RouteLogEntry& entry,
                                 const std::wstring& drawingPath);

// Puts the entries on top of rootFolder's log.csv, the last one first, each followed by an empty
// line, then the file's old lines (CP932, replaced atomically). False when it was not written.
bool WriteCableLog(const std::wstring& rootFolder, const std::vector<std::wstring>& entries);

}  // namespace cableinfo

// The gallery's route-layer table: which layer and colour the parts of a library folder take.
// "|"-separated rows after two heading lines: layer, colour index, red, green, blue, -, folder.
#pragma once

#include "host/base/text.h"

#include <string>
#include <vector>

namespace kxtool {

struct RouteLayerRow {
    std::wstring layer;
    int colorIndex = 0;
    int red = 0, green = 0, blue = 0;
    std::wstring folder;
};

// The rows of at least seven fields; none when the file cannot be read.
std::vector<RouteLayerRow> ReadRouteLayerTable(const std::wstring& file);

// The row for the folder: the first whose folder equals, ignoring case, the longest leading part
// of folder that some row names; null when none does.
const RouteLayerRow* RouteLayerFor(const std::vector<RouteLayerRow>& rows,
                                   const std::wstring& folder);

}  // namespace kxtool

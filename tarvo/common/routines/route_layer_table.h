// The layer and colour a route takes by its kind path, from the route-layer table: the file
// named by [環境設定] 経路画層 of KxConfig.ini (a bare name is looked for in the system folder):
// two header lines, then rows "layer|colour index|red|green|blue|(unused)|kind-path prefix|".
// Main thread only.
#pragma once

#include "kxcomn/data/tables.h"

#include "host/db/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// The layer table KxConfig.ini names under [環境設定] key (経路画層, 機器画層), in the system folder
// unless the name holds a folder; nullopt, said once with the key and what follows (left), when
// the key is missing or empty or the path leaves the host root.
std::optional<std::wstring> LayerTablePathOf(std::wstring_view key, std::wstring_view left);

}  // namespace tarvo

// The layer and colour for a kind path from the route-layer table: the row whose prefix (column
// 6, ignoring case) equals the longest leading part of the path that ends where one of its
// folders ends (a folder "A2" never takes the row of "A"). 0 with layer and colour filled
// (the colour index of column 1); -1 when no row matches or the table cannot be read.
int LookUpRouteLayer(const std::wstring& kindPath, std::wstring& layer, host::Color& color);

namespace tarvo {

// The rows of the route-layer table that can be used, with their line numbers, every field of
// each trimmed at its end; the one reading of the table that every route palette goes through.
// Said once each, naming the settings key or the file (and line and field): a key that is missing
// or leaves the host root, a table that is not found, cannot be read, holds no row or is cut
// short, and a row with fewer than seven fields, no drawable layer name, a kind folder that
// leaves the host root or a colour index that is no whole number from 0 to 256, which is passed
// over. Empty when the table cannot be read.
std::vector<kxcomn::NumberedRow> RouteLayerTableRows();

// The rows of the equipment-layer table ([環境設定] 機器画層, rows of the same form), read and said
// as RouteLayerTableRows's, except that a kind folder may begin with one "\": the table's form
// for a folder below the standard-parts folder ("\機器\"); what follows it must stay below the
// host root (no ".." step, no root of its own). Empty when the table cannot be read.
std::vector<kxcomn::NumberedRow> EquipmentLayerTableRows();

}  // namespace tarvo

// The cable-rack palette's list files and tables: the width, height and mounting-level lists
// (".siz" files), the rack kinds and materials of 種別・材質.csv, the value/text pairs of attribute
// S041 and the route-layer row of a part table folder. Reading only; the palette fills its
// controls from these.
#pragma once

#include "kxcomn/data/tables.h"

#include "host/base/text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::rack {

// The lines of a list file, each trimmed at both ends, empty lines and lines beginning "#" or ";"
// left out; nullopt when the file cannot be read.
std::optional<host::StringList> ReadRackListLines(const std::wstring& path);

// The values a width, height or mounting-level file may list, and their names in what is said.
struct RackListRule {
    const wchar_t* item;   // "width"
    const wchar_t* items;  // "widths"
    double low;
    double high;
    bool whole;         // whole numbers only
    bool defaultFirst;  // the first value names the default (SizeListWithDefault)
};
// The lines of such a file as ReadRackListLines takes them, each a number from rule.low to
// rule.high. Said once, naming the file (and line): a file that is not found or cannot be read,
// the first line that is no such number (it and later such lines are passed over), a last line
// cut short, a default that no later value lists, and a file that lists no such number. nullopt
// when the file cannot be read or lists no such number: the palette lists its built-in values.
std::optional<host::StringList> ReadRackSizeLines(const std::wstring& path,
                                                  const RackListRule& rule);

// A size list and the item to select (empty: the first item).
struct RackSizeList {
    host::StringList items;
    std::wstring selected;
};

// Width and height files: the first line names the default; when a later line equals it, the
// first line is dropped, otherwise it stays as the first item. The default is selected.
RackSizeList SizeListWithDefault(const host::StringList& lines);
// The lists used when their file cannot be opened: widths 200 to 600 by 25 (default "500"),
// heights 50 to 100 by 5 ("70"), levels "0" and 2000 to 4000 by 100 (first item).
RackSizeList BuiltInWidthList();
RackSizeList BuiltInHeightList();
RackSizeList BuiltInLevelList();

// The rows of 種別・材質.csv with exactly three fields: kind, material and their pair code.
struct RackKindTable {
    host::StringList kinds;
    host::StringList materials;
    host::StringList codes;
};
// The kind table at path ("|" fields trimmed at both ends; lines beginning "#" or ";" left out),
// its rows of exactly three fields. Said once, naming the file (and line): a table that is not
// found or cannot be read, or has no such row (the palette lists no kinds then), the first row
// with fewer than three fields and the first with text after its third (each passed over with the
// later such rows), and a last row cut short. A row whose fields past the third are empty (a line
// ending in "|") is no kind and no fault.
RackKindTable ReadRackKindTable(const std::wstring& path);
// Each kind once, in file order.
host::StringList DistinctKinds(const RackKindTable& table);
// The materials of the kind's rows, each once, in file order.
host::StringList MaterialsOfKind(const RackKindTable& table, std::wstring_view kind);
// The pair code of kind and material; empty when no row has both.
std::wstring PairCodeOf(const RackKindTable& table, std::wstring_view kind,
                        std::wstring_view material);

// The value/text pairs of attribute S041 in 属性IDパラメータ.csv: rows whose first field (before
// a "|" after position 0, trimmed) is "S041" in any case and that have exactly two more fields.
struct RackMaterialPairs {
    host::StringList values;
    host::StringList texts;
};
RackMaterialPairs ParseS041Pairs(const host::StringList& lines);

// A route-layer table row that names a layer and its colour index for a route folder.
struct RouteLayerChoice {
    std::wstring layer;
    int colourIndex = 0;
};
// rows: the rows of a layer table (RouteLayerTableRows of the route-layer table). The first row
// (in file order) whose seventh field, trimmed, equals, ignoring case, the longest leading part
// of folder that any row names; rows with fewer than seven fields are not used. nullopt when no
// row matches.
std::optional<RouteLayerChoice> FindRouteLayerOfFolder(const std::vector<kxcomn::NumberedRow>& rows,
                                                       std::wstring_view folder);

}  // namespace tarvo::rack

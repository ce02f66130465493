// Wire-count marks: the strokes drawn across a wiring route (a second group at another angle), a
// circle or an arc, and a text, read from a wire-count symbol drawing or from a route piece's
// block; and whether a symbol drawing is one that can be used.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kxtool {

// In place of a stroke count: the symbol draws an arc or an ellipse, or a circle.
inline constexpr int kWireCountArc = -1;
inline constexpr int kWireCountCircle = -2;

struct WireCount {
    int first = 0;   // strokes of the first group, or kWireCountArc / kWireCountCircle
    int second = 0;  // strokes of the second group; 0 with a marker
    std::wstring text;
};

// The block definition's entities read as a wire-count symbol on the route from start to end, its
// coordinates moved by offset. Entities on layer "15" are left out, and so, when layer is given,
// are those on any other layer. Empty only when the definition cannot be opened.
std::optional<WireCount> AnalyseWireCountSymbol(host::ObjectId definition,
                                                const host::Point3d& start,
                                                const host::Point3d& end,
                                                const host::Vector3d& offset,
                                                const std::optional<std::wstring>& layer);

// Whether the drawing file is a usable wire-count symbol: its model space, read on the route
// (0,0,0)-(1000,0,0) on layer "1", gives a stroke count, a marker or a text. An unreadable file
// is not one.
bool IsWireCountSymbol(const std::filesystem::path& file);

// The wire-count mark of a route piece: its KX_WIREJOSU elements and its block read as a symbol
// between its two length points, on the wire-size layer, moved to where the piece is placed.
struct WireCountMark {
    host::StringList elements;
    WireCount count;
};

// 0 with mark filled; -8 when the piece has not exactly two length points, -9 when it has
// KX_WIREJOSU data without elements, -1 when its block cannot be opened.
int ReadWireCountMark(host::ObjectId piece, WireCountMark& mark);

}  // namespace kxtool

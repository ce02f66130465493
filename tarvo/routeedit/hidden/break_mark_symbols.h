// Break-mark symbols: the drawings in the system folder's "破断記号" that are read into a block of
// their own, prepared for the route they go on and copied into the route piece's block on layer
// "_KX_HIDEMARK", so that a mark moves, copies and is erased with its route.
#pragma once

#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {
class BlockReference;
}

// The symbol folder, "<system folder>\破断記号\"; empty when the system folder cannot be read.
std::wstring BreakMarkSymbolFolder();
// The symbol's file in the folder, "<folder><symbol>.dwg" (the ".dxf" beside it is read).
std::wstring BreakMarkSymbolPath(const std::wstring& folder, const std::wstring& symbol);
// Whether the folder holds the symbol's drawing.
bool HasBreakMarkSymbol(const std::wstring& folder, const std::wstring& symbol);

// The single-line symbol of a hidden-line mark type: 1 "P", 2 "H", otherwise "S".
std::wstring SingleLineBreakSymbol(int markType);
// Whether id is a single-line route piece: part name beginning "RT" but not "RTM", with KX_ATTR.
bool IsSingleLineRoutePiece(host::ObjectId id);
// The first "|" field of the route's KX_LINK record (its kind); empty without one.
std::wstring BreakRouteLinkKind(host::ObjectId route);
// The double-line symbol of a route from its KX_LINK kind: "1" gives "D"; "2" gives "Z" for a
// rectangular route (KX_ATTR S016, else S041, "KAKU" ignoring case), else "D"; "4" gives "Z" in
// hiddenLineCommands for the オルムンド variant. Any other kind, or no record, gives fallback.
std::wstring DoubleLineBreakSymbol(host::ObjectId route, bool hiddenLineCommands,
                                   const std::wstring& fallback);

// Stretches the "Z" lines of the named block and gives every entity the route's colour: with
// stretchScale above 0, each line on layer "2" ends 3 × drawing scale ÷ stretchScale above its
// start and each on "4" as far below. 0; -1 no such block; -2 its entities cannot be walked.
int BreakMark_PrepareSymbol(const std::wstring& blockName, double stretchScale,
                            host::ObjectId route);

// Copies the pieces of the mark reference (never added to the drawing) into the route piece's
// block on "_KX_HIDEMARK", colour ByBlock, moved by the piece's position to the origin, invisible
// with QMTOOL on and mark type 0; the layers the pieces came on are removed when nothing else uses
// them. pieces, when given, receives the new ids. 0; -1 when the route cannot be opened.
int BreakMark_MergeIntoRoute(const host::BlockReference& mark, host::ObjectId route,
                             host::ObjectIdList* pieces = nullptr);

enum class BreakSymbolPlacing : int {
    Placed = 0,
    FileUnreadable,  // the symbol's drawing cannot be read into a block (said with the file)
    NoReference,     // no reference to the new block could be made
    NotMerged,       // the route could not be opened
};
// One mark: the symbol's drawing read into a new block "KXBREAK" made unique (counter width 4),
// prepared with stretchScale, referenced at `at` with the rotation and scale on every axis, and
// merged into route. Each placement leaves its own "KXBREAK" definition in the drawing. extents,
// when given, receives the geometric extents of the mark reference. A drawing that does not read
// or is larger than a symbol holds (1 MB) places nothing; entities of a type the host does not
// know are left out; each said once with the file.
BreakSymbolPlacing PlaceBreakSymbol(const std::wstring& folder, const std::wstring& symbol,
                                    double stretchScale, const host::Point3d& at,
                                    double rotationRad, double scale, host::ObjectId route,
                                    host::ObjectIdList* pieces = nullptr,
                                    host::Extents3d* extents = nullptr);

// The point halfway between a and b, all three coordinates.
host::Point3d BreakMark_MidPoint(const host::Point3d& a, const host::Point3d& b);
// Whether a and b differ by less than 0.01 in x and in y.
bool BreakMark_SamePoint2d(const host::Point3d& a, const host::Point3d& b);
// Whether p lies inside the closed outline (the route selection's inside test, IsPointInPolygon).
bool BreakMark_IsInsidePolygon(const host::Point3d& p, const std::vector<host::Point3d>& outline);

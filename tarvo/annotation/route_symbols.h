// Route symbols of single-line pieces: the symbol text a route piece carries in its KX_LINK
// record, its kind, the line weights of the kinds, the marks each kind draws and the gap it
// leaves in the piece line, and whether a part's block already shows a route symbol.
// Main thread only.
#pragma once

#include "tarvo/annotation/part_records.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvo::annotation {

// The kind a symbol text draws: "%1" to "%5" give 1 to 5 (by their first two characters),
// anything else 0 (the text itself is written).
int RouteSymbolKind(std::wstring_view text);

// Line weights of the symbol kinds in hundredths of a millimetre (host line weights): index 0 the
// text, 1 to 5 the marks.
struct RouteSymbolWeights {
    int weight[6] = {0, 0, 0, 0, 0, 0};
};

// One mark entity of a symbol kind: a line from a to b, or a half circle of radius about centre
// a from startDeg to endDeg (counter-clockwise).
struct RouteSymbolMark {
    bool arc = false;
    host::Point3d a, b;
    double radius = 0.0;
    double startDeg = 0.0, endDeg = 0.0;
};

// The marks of kind 1 to 5 at middle, along the unit vector along (in plan) at drawing scale s,
// and the half gap the kind leaves on each side of middle. Kind 0 (a text) and unknown kinds give
// no marks and a half gap of 0: the text's gap depends on its measured width.
struct RouteSymbolShape {
    std::vector<RouteSymbolMark> marks;
    double halfGap = 0.0;
};
RouteSymbolShape MakeRouteSymbolShape(int kind, const host::Point3d& middle,
                                      const host::Vector3d& along, double scale);

// The angle a symbol is drawn at for a piece line at angleDeg: rounded to a whole number, then
// turned by 180 when above 90 and at most 270, so that texts read from left to right.
double RouteSymbolAngleDeg(double angleDeg);

}  // namespace tarvo::annotation

// The process-wide line weights of the sign kinds (index 0 texts, 1 to 5 the marks) in host line
// weight codes: all 0 until LoadRouteSignLineWeights first runs.
tarvo::annotation::RouteSymbolWeights& RouteSignLineWeights();

// Fills the table from "<system folder>\経路記号.ini" section "線幅": first 30 for the marks and
// 15 for texts, then SIGN for every mark, TEXT, and %1 to %5 for one mark each. "BYLAYER",
// "BYBLOCK" and "DEFAULT" (any case) give -1, -2, -3; a width in millimetres the next code at or
// above it; a width above 2.11 keeps the entry. No folder or no file keeps the first values. A
// file missing, empty or cut short, and a value that is empty or no width (kept out), are said
// once with the file and key.
void LoadRouteSignLineWeights();
// The same, handing back the table.
tarvo::annotation::RouteSymbolWeights LoadRouteSymbolWeights();

// The symbol text of a route piece: field 3 of its KX_LINK record (GetLinkField3).
inline int GetRouteSymbolText(host::ObjectId part, std::wstring& text)
{
    return GetLinkField3(part, text);
}

// 0 when the part's block holds an entity on the route-sign layer KXRTSIGN_LAYER; -1 otherwise,
// also when the part cannot be opened or is no block reference.
int HasRouteSign(host::ObjectId part);
inline int RouteSymbolPresence(host::ObjectId part)
{
    return HasRouteSign(part);
}


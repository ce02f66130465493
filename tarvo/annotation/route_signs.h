// Route signs set into the line of a route piece: the sign elements drawn inside the piece's own
// block between the two halves of its line, each marked with KX_LSYMBOL, and the sizes they take
// from the drawing scale. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::annotation {

// The sizes of the sign geometry at drawing scale s: half lengths of the marks, gap half lengths.
struct RouteSignSizes {
    double l1, g1, l2, g2, l3, g3, l4, g4, d4, r5, g5;
};
RouteSignSizes MakeRouteSignSizes(double scale);

// The length a piece needs per quarter for a mark of kind 1 to 5 (4 x this must fit).
double RouteSignMarkLength(int kind, const RouteSignSizes& sizes);

// The elements of a sign of kind (0 a text) at point, turned by angleRad, with their kinds, and
// the gap half length: marks at scale, a text of height textSize x scale whose gap is half its
// measured width textWidth plus scale. The half circle of "%5" bulges toward -u when
// arcTowardMinusU is set, else toward +u. No layer or properties are set.
struct SignElements {
    std::vector<std::pair<std::unique_ptr<host::Entity>, int>> elements;
    double halfGap = 0.0;
};
SignElements MakeSignElements(const std::wstring& sign, int kind, const host::Point3d& at,
                              double angleRad, double scale, double textSize, double textWidth,
                              bool arcTowardMinusU);
// The width of sign as a text of that height at rotation 0 (its extents along X).
double MeasureTextWidth(const std::wstring& sign, const host::Point3d& at, double height);

}  // namespace tarvo::annotation

// Draws sign at point of the route piece open as part (the origin: its middle), for route kinds 1
// and 2 while the automatic-sign switch is on. The two reals are not used. 0 when part is a
// block reference whose own block holds two connection points, drawn or not; -1 otherwise
// (also for a route piece with one, whose length points merely stand in for the other).
int PlaceRouteSign(host::Entity* part, std::wstring sign, host::Point3d point, int routeKind,
                   double unused1, double unused2, bool reversed, bool keepLine);
// The same by id; -1 when the id cannot be opened.
int PlaceRouteSignById(host::ObjectId part, std::wstring sign, host::Point3d point, int routeKind,
                       double unused1, double unused2, bool reversed, bool keepLine);

// Draws sign into the block of reference at position (world) turned by angleRad, text height
// textSize times the drawing scale. blockPosition gets the reference's position. With keepLine
// clear the piece's lines (not those on the recover layer) give way to two halves either side of
// the gap; a piece shorter than four times the sign's length is left alone unless the route-edit
// engine's short-route override is on.
void DrawRouteSignInBlock(host::Entity* reference, const std::wstring& sign, double textSize,
                          const host::Point3d& position, double angleRad,
                          host::Point3d& blockPosition, bool keepLine, bool reversed);

// Marks a sign element with its kind (0 text, 1 to 5 the marks). 0, or 1 when it cannot be opened.
int WriteLineSymbolRecord(host::ObjectId element, int kind);

// -1 no part name; 0 a name not beginning with "RT"; 2 one beginning with "RTM"; 1 other "RT"
// names (prefixes compared ignoring case).
int GetRouteBlockNameKind(host::ObjectId part);

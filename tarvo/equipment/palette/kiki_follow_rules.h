// The rules by which a part on the cursor follows the entity the drag located: a port record's
// connection code and height expression, the route's size as a size of the part, the drawing of
// that size and view, and the base angle a flange set takes on a route axis.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace tarvo::equipment {

// A port record "name,f1,f2,...": with six fields after the first comma the fourth is the
// connection code and the fifth the height expression; with seven, the fifth and the sixth.
struct PortRecordParts {
    std::wstring code, heightExpression;
};
PortRecordParts SplitPortRecord(const std::wstring& record);

// The route's size as a size of the part: the route's numbers when both have as many, else the
// route's first number once per number of the part's size (50 against 100x100 gives 50x50).
std::wstring TargetSizeFor(const std::wstring& routeSize, const std::wstring& partSize);

// The drawing of the part for another size and view: the view suffix "-%02d" and the size text
// replaced in its path; the first candidate whose DXF or KXF file exists, then the one with the
// target's first number for every number (50x40 gives 50x50). None when both are missing or the
// size or view does not differ, or when the target size holds a path separator, ":" or "..".
std::optional<std::wstring> SizedDrawing(const std::wstring& drawing, int view, int targetView,
                                         const std::wstring& partSize,
                                         const std::wstring& targetSize);

// The width and height a rectangular duct fitting takes from the section duct piece it follows:
// the piece's width and height, exchanged for views 1 and 2, and exchanged once more on an axis
// at 90 or 270 degrees when the piece's plane and double-line angle say so: placed alone
// (standalone not 0) a plane "A"/"C" exchanges at a double-line angle of 0 or 180 and a plane
// "B"/"D" at 90 or 270; otherwise the other way round.
struct FittingSize {
    double width = 0, height = 0;
};
FittingSize SectionFittingSize(double pieceWidth, double pieceHeight, int view, double axisAngle,
                               int standalone, const std::wstring& planeText,
                               double doubleLineAngle);

// The base angle a route axis gives: rounded to 0.01; a flange set turns angles from 90 up to 180
// by 180 and from 180 up to 270 back by 180, so that it keeps its side.
double RouteAxisBaseAngle(double axisAngle, bool flangeSet);

// A point dropped in plan onto the axis through a route piece's first two connection points (z
// kept), and the axis angle in degrees (0 up to 360); none when the piece has fewer than two
// connection points or they coincide in plan.
struct RouteAxisFoot {
    host::Point3d point;
    double degrees = 0;
};
std::optional<RouteAxisFoot> ProjectOntoRouteAxis(host::ObjectId piece, const host::Point3d& point);

}  // namespace tarvo::equipment

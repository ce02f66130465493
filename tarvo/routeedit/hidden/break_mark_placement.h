// Break marks placed by program across double-line routes: between two points for the route-edit
// engine, and at the ends of a hidden stretch for the hidden-line commands.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

// What lies in the pick box at the point (mode ":E"): the first route piece found, else the
// first entity. 0 found; -1 the selection failed; -2 nothing at the point.
int BreakMark_PickEntity(const host::Point3d& point, host::ObjectId& id);

// The reference point of an oriented mark whose first point is `first`: the end of the route
// piece farther from it, or, when one of the piece's own lines (not on a "_KX_" layer) ends
// within 2 units of first (nearer than its other end), that line's other end.
host::Point3d BreakMarkReferencePoint(host::ObjectId route, const host::Point3d& first);

// The insertion of one double-line mark across a route between two points.
struct DoubleBreakMark {
    host::Point3d at;             // midpoint of the two points, z 0
    double width = 0.0;           // the distance between them: the insertion scale
    double rotationDeg = 0.0;     // first-to-second direction plus 90, or the oriented rotation
    std::wstring symbol;
};
// The mark between first and second with symbol; with QMTOOL on, symbol "D" and a route piece,
// the oriented variant "DA".."DD" chosen against reference (kept "D" without its drawing).
DoubleBreakMark PlanDoubleBreakMark(const std::wstring& folder, const std::wstring& symbol,
                                    const host::Point3d& first, const host::Point3d& second,
                                    host::ObjectId route,
                                    const std::optional<host::Point3d>& reference);
// Where the second mark of a pair goes: the line through third along first-to-second meets the
// line through the first mark's point along its rotation; nullopt when they are parallel.
std::optional<host::Point3d> SecondBreakMarkPoint(const DoubleBreakMark& mark,
                                                  const host::Point3d& first,
                                                  const host::Point3d& second,
                                                  const host::Point3d& third);
// Inserts the planned mark into route ("Z" stretched by the width). False when the symbol's
// drawing cannot be read or inserted.
bool PlaceDoubleBreakMark(const std::wstring& folder, const DoubleBreakMark& mark,
                          host::ObjectId route, double extraRotationDeg = 0.0,
                          std::optional<host::Point3d> at = std::nullopt);

// One double-line mark across route between the two points, its variant chosen with the
// reference point. Nothing for a single-line route piece or points within 1 unit. 0, or -1 when
// the system folder cannot be read.
int BreakMark_DrawBetweenPoints(const host::Point3d& first, const host::Point3d& second,
                                const host::Point3d& reference, host::ObjectId route);

// The double-line marks at the ends of a hidden stretch (4 points: one mark from element 0 to 2;
// 8: also a second from element 6; more: element 0 to 4). Only with QMTOOL on or a mark type in
// use; none on a single-line piece or where the cut runs along the route. route may be null: the
// entity at the first point is taken.
void BreakMark_DrawAtHidePoints(const std::vector<host::Point3d>& points, host::ObjectId route);

namespace tarvo {
// Makes the route-edit engine's break marks draw through BreakMark_DrawBetweenPoints (at load).
void InstallBreakMarkDrawing();
}  // namespace tarvo

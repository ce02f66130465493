// Route replacement at a part: when a part is placed on a route line, moved onto it, swapped or
// connected to its end, the route line is rebuilt so that it ends exactly at the part's
// connection points: cut back to the part, or split into two lines on either side of it. The
// caller's maker makes each new line; the old line's attributes, extended data, route-group
// memberships, rotation records and measured lengths carry over, the replace reactors are told
// and the old line goes.
#pragma once

#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/export.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <vector>

// Rebuilds route line R at part Q. newIds (emptied first) gets the new lines, the one at R's
// start first; groups (may be null) gets R's route group once. split keeps the line on both
// sides of Q; endMode treats Q as sitting at one end of R. 0 rebuilt; -1 nothing made (R stays);
// -2 Q already attached at R's attached end; -3 R is no route line; -4 R's attached end touches
// only route lines.
KXCOMN_API int RuleComn_rootReplace(RouteLineMaker maker, host::ObjectId routeLine,
                                    host::ObjectId part, host::ObjectIdList& newIds,
                                    host::ObjectIdList* groups, int kind, bool split,
                                    bool skipAttachCheck, bool endMode) noexcept;
// Q's connection point in line with R nearest ref (by default R's attached end). 0 found in
// line; -1 the nearest connection point was taken, or no points could be read (out untouched).
KXCOMN_API int RuleComn_rootReplace2(host::ObjectId routeLine, host::ObjectId part,
                                     host::Point3d& out, host::Point3d* ref, int kind) noexcept;
// Q's connection point farthest along the route points' direction from pts[0]. 0 found; -1
// none; else the nearest-point fallback's result for a part with a 3D rotation record.
KXCOMN_API int RuleComn_rootReplace3(std::vector<host::Point3d> pts, host::ObjectId part,
                                     host::Point3d& out) noexcept;
// The measure point of a new line end at p where part C is attached: R's length point at that
// end for equipment, p for another route line, C's position otherwise. Written to out and
// returned.
KXCOMN_API host::Point3d RuleComn_getMeasurePoint(host::Point3d& out, host::ObjectId attached,
                                                  host::Point3d p,
                                                  host::ObjectId routeLine) noexcept;

namespace kxcomn::route {

// The connection point of part Q a rebuilt route line R ends at.
struct FacingEnd {
    host::Point3d point;
    bool inLine = false;  // whether it lies in line with R (else it is merely the nearest)
};
// Q's connection point in line with R nearest ref (by default R's attached end), else Q's
// connection point nearest ref; nullopt when the points of either cannot be read.
std::optional<FacingEnd> FacingConnectPoint(host::ObjectId routeLine, host::ObjectId part,
                                            const std::optional<host::Point3d>& ref, int kind);
// The measure point of a new line end at p where part C is attached, as RuleComn_getMeasurePoint
// describes.
host::Point3d MeasurePoint(host::ObjectId attached, const host::Point3d& p,
                           host::ObjectId routeLine);

}  // namespace kxcomn::route

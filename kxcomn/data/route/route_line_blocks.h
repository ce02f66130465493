// Route-line blocks and arc blocks: every straight piece of a route is a small block of its own
// (part name "RT..."): its line from the block origin, a connection point at each end and two
// length points that carry the measured length. A bend is an arc block ("RB...") with its
// hidden-line outline. Making, reading and moving them, merging a route line into a new one
// through the caller's maker, and where a dragged line meets a route line.
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>

struct dragdata;

namespace host {
class Arc;
}

// The caller's maker of a new route line: gets the old line, a line outside the drawing from
// the new start to the new end and the two measure points; writes the new line's id and its
// measured length and returns 0. It never erases the old line.
using RouteLineMaker = int (*)(host::ObjectId oldLine, host::Line* line, host::Point3d measureStart,
                               host::Point3d measureEnd, host::ObjectId* newId, double* length);

extern "C" {

// A route-line block from line (start s, end t) with length points at a and b, referenced at s
// and added to model space. length (may be null) gets |a - b| rounded. 0; -1 no free name, no
// block table or the reference not made (the definition then stays).
KXCOMN_API int RuleComn_rootBlock(host::Line* line, host::Point3d a, host::Point3d b,
                                  host::ObjectId* id, double* length) noexcept;
// Read (set false): the route line's start and end in world coordinates (z 0). Set: moves the
// block's line and far connection point to end - start (in the reference's rotated frame) and
// the reference to start (end.z becomes 0); reading then gives start and end. 0; -1 when it is
// no route-line block or cannot be opened.
KXCOMN_API int RuleComn_rootPoint(host::ObjectId reference, host::Point3d& start,
                                  host::Point3d& end, bool set) noexcept;
// An arc block of the arc referenced at p with connection points at its ends and the hidden-line
// outline around it. 0; -1.
KXCOMN_API int RuleComn_createArcBlock(host::Arc* arc, host::Point3d p,
                                       host::ObjectId* id) noexcept;
// The scale of the automatic hidden-line width of arc blocks (0 at load).
KXCOMN_API void RuleComn_SetScale(double scale) noexcept;
// Rebuilds the route line between new ends (type 2: its attached end to b; type 1: the end
// that is not a to b; other types: a to b) through the maker, with measure points at attached
// equipment. The new line takes the old one's extended data, group and recomputed length; the
// old one is erased and the replace reactors are told. The new id, or null when the maker made
// nothing (the old line stays).
KXCOMN_API host::ObjectId RuleComn_rootMerge(RouteLineMaker maker, host::ObjectId oldLine,
                                             host::Point3d a, host::Point3d b, int type,
                                             int kind) noexcept;
// The length point of the route line at the end nearer point (point itself when unreadable).
KXCOMN_API host::Point3d RuleComn_getLengthPointNear(host::Point3d point,
                                                     host::ObjectId routeLine) noexcept;
// Where the dragged line, extended, meets the route line, extended; the drag point when they
// do not meet.
KXCOMN_API host::Point3d RuleComn_partsIntersect(dragdata* data, host::Line* line,
                                                 host::ObjectId routeLine) noexcept;

}  // extern "C"

namespace kxcomn::route {

// The two ends of a route line in world coordinates (z 0).
struct LineEnds {
    host::Point3d start, end;
};
// The route line's start and end; nullopt when it is no route-line block or cannot be opened.
// An end whose connection mark is missing stays at the origin.
std::optional<LineEnds> RouteLineEnds(host::ObjectId line);
// Moves the block's line and far connection point to end - start (in x and y, turned into the
// reference's rotated frame) and the reference to start. False when it is no route-line block or
// cannot be opened.
bool MoveRouteLineEnds(host::ObjectId line, const host::Point3d& start, const host::Point3d& end);
// Sets the scale of the automatic hidden-line width of arc blocks.
void SetHiddenLineScale(double scale);
// The length point of the route line at the end nearer point; nullopt when the line has fewer
// than two connection or length marks.
std::optional<host::Point3d> LengthPointNear(const host::Point3d& point, host::ObjectId routeLine);

// The hidden-line half width of an arc block of radius r.
double HiddenLineHalfWidth(double radius);
// The value "%.*g" with 15 digits.
std::wstring Digits15(double value);
// Copies every application's extended data of from onto to (replacing those applications'),
// undo recording off. False when either cannot be opened.
bool CopyAllXData(host::ObjectId from, host::ObjectId to);
// Sets S304 of the line's KX_ATTR record to the length; nothing without a record.
void WriteMeasuredLength(host::ObjectId line, const host::StringList& record, double length);

}  // namespace kxcomn::route

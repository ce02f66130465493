// Small plane-geometry routines of the wiring commit and drag: the snap of a point onto a line
// along rays in angle steps, the perpendicular foot on a piece, points on a segment or in line,
// the middle of an arc and the connection points inside a block. z is carried, never compared.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace host {
class Arc;
}

namespace tarvo::wiring {

// With step (degrees) not 0: rays of length 10 from the centre at 0, step, 2 step ... below 360,
// each crossing (both extended) the line through the segment; the crossing nearest the reference
// point, or the reference point when no ray crosses. Step 0 gives the reference point.
host::Point3d SnapToAngleStep(const host::Point3d& reference, const host::Point3d& segmentStart,
                              const host::Point3d& segmentEnd, const host::Point3d& centre,
                              double step);

// The foot of the perpendicular from the point onto the piece's route line (the perpendicular
// taken at the piece's whole-degree angle + 90); nullopt when it does not fall on the piece or
// the piece has no route line.
std::optional<host::Point3d> PerpendicularFootOnPiece(host::ObjectId piece,
                                                      const host::Point3d& point);

// p on the segment a-b within 0.5.
bool IsPointOnSegment(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p);

// The point at the middle angle of the arc (the end angle taken + 2 pi when the start is larger;
// a middle of 2 pi within 1e-5 counts as 0).
host::Point3d ArcMidPoint(const host::Arc& arc);

host::Point3d MidPointOf(const host::Point3d& a, const host::Point3d& b);

// Where the lines through a-b and c-d cross in plan, with a's z; none when they are parallel.
std::optional<host::Point3d> CrossingOfLines(const host::Point3d& a, const host::Point3d& b,
                                             const host::Point3d& c, const host::Point3d& d);

// Whether p lies in line with a and b: false when p equals a (0.5); the whole-degree angles
// p->a, p->b and a->b (each less 180 when 180 or more and fold is set) agree, the second test
// skipped when p equals b and the third when a equals b.
bool ArePointsInLine(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b,
                     bool fold);

// The points on the layer inside the reference's definition, relative to the definition's
// origin, z 0; nullopt when the definition cannot be read.
std::optional<std::vector<host::Point3d>> GetBlockConnectPointsLocal(host::ObjectId reference,
                                                                     const std::wstring& layer);

}  // namespace tarvo::wiring

// Where a section meets a part: the connection points two parts share, the branch of a tee, and
// the connection point a section line reaches first. Connection points are the point marks on
// the connection layer of a part's block, in their stored order.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// The first connection point of a (in a's order) within 0.1 of a connection point of b; the
// origin when there is none or either part has no connection points.
host::Point3d GetCommonConnectPoint(host::ObjectId a, host::ObjectId b);
// The 1-based numbers of the first pair of coinciding connection points (within 0.1; a's points
// in order, for each of them b's in order); true when found, the outputs untouched otherwise.
bool FindMatchingConnectPoints(host::ObjectId a, host::ObjectId b, int& numberInA, int& numberInB);

// The branch of a part with exactly three connection points: the one whose direction from the
// insertion point (whole degrees, folded to below 180) differs from the other two; for three
// points on one line, the one outside the strictly farthest pair. With a compare point, whether
// the branch lies within 0.1 of it; without, the branch is written to branch (when given).
bool GetTeeBranchPoint(host::ObjectId part, const host::Point3d* compare, host::Point3d* branch);

// The connection point of the part where the section line (its first two points p0, p1) meets it:
// the tee branch when asked for and found; for a part in mode "SE" ($P03, else the route's $P03)
// the point nearest to p0; otherwise the nearest to p0 of the points lying ahead along p0->p1 or
// at p0 (within 0.5). 0 with the point, -1 when none is found.
int GetSectionConnectPoint(const std::vector<host::Point3d>& line, host::ObjectId part,
                           host::Point3d& point, bool branch, host::ObjectId route = {});

namespace tarvo::section {

// The branch of three connection points around an insertion point, as GetTeeBranchPoint chooses
// it; false when no branch can be told.
bool TeeBranchOf(const host::Point3d& insertion, const host::Point3d (&points)[3],
                 host::Point3d& branch);

}  // namespace tarvo::section

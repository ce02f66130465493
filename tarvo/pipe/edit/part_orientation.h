// Turning a new fitting block into place between route pieces: the flat tee and flat elbow
// rebuilds of the height change use them. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

class CPipeRoot;
namespace host {
class BlockReference;
}

namespace tarvo::pipe {

// Turns and mirrors the fitting into place at base. points (four): p0, p1 the run line, p3 a
// point on the branch side. With mirrorFirst the symbol is mirrored by its family and turned
// half round first; otherwise it is mirrored about the horizontal through base when p3 lies on
// side 1 of the normal of the run through base, else turned half round. Then it turns by the
// run's direction, mirrors about the run when p3 lies on its side 1 and stands at base. Fewer
// than four points leave it as it is.
void OrientElbowPart(const CPipeRoot& root, bool mirrorFirst, host::BlockReference& entity,
                     const host::Point3d& base, std::vector<host::Point3d> points);
// Turns an elbow into place at base between two pieces. points (four): the ends of the two
// pieces; they are ordered so that the two closest ends stand in the middle (q0..q3). The
// symbol is mirrored by its family, turned by 270 degrees (turn270) or 225, then by the
// direction q0->q1, and mirrored about q0-q1 when q3 lies on its side 1. Fewer than four points
// leave it as it is.
void OrientPartByFourPoints(const CPipeRoot& root, bool turn270, host::BlockReference& entity,
                            const host::Point3d& base, std::vector<host::Point3d> points);

}  // namespace tarvo::pipe

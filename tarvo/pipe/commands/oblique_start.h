// The oblique start of a route from a part: a first segment at least 11.25 degrees off both axes
// leaves the part's port straight along a temporary route line through the cursor and bends
// once toward the cursor. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CPipeView;
namespace host {
class Line;
}

// The automatic connection from the start part to a temporary straight route line through the
// cursor along the part's axis. -1 not oblique or the part not openable, -2 the part is a route
// piece, -3 an elbow, -4 no temporary line; else CPipeView_ConnectToPart's result.
int CPipeView_ConnectObliqueStart(CPipeView& palette, host::ObjectId part,
                                  const host::Point3d& portPoint, const host::Point3d& cursor,
                                  const host::Line& band);

// An invisible route-line block of the line with length points a and b, in model space. 0, or
// -1 when it could not be made.
int PipeComn_MakeTempRouteLine(CPipeView& palette, const host::Line& line, const host::Point3d& a,
                               const host::Point3d& b, host::ObjectId& made);

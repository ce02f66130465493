// The duct route core's small services that the main plug-in's repairs call: a part's $BD1
// attribute and the piece rebuild of route replacements. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// The object's attribute $BD1 (from its KX_ATTR record) as an integer; 0 when it is missing or
// not a number, or the object cannot be read.
int DuctCore_GetBD1(host::ObjectId id);


namespace host {
class Line;
}

// The duct piece rebuild the route replacement calls for each new line. The duct engine is not
// part of this module yet: the call is recorded as a pending call ("DuctCore_RebuildPieceMaker",
// the old piece) and nothing is made (-1), so the old piece stays.
int DuctCore_RebuildPieceMaker(host::ObjectId oldLine, host::Line* line, host::Point3d measureStart,
                               host::Point3d measureEnd, host::ObjectId* newId, double* length);

// The straight duct piece maker the route core's own rebuilds hand to the route replacement or
// call directly: a new piece block along line between the two measure points, keeping the old
// piece's sizes, heights, material, hatch and plane data. The straight-piece builder is not part
// of this module yet: the call is recorded as a route builder call ("DuctCore_RebuildPieceAlongLine",
// the old piece, the line's ends, the two measure points) and nothing is made (-1, newId and
// length untouched), so the old piece stays. -1 without a line, unrecorded.
int DuctCore_RebuildPieceAlongLine(host::ObjectId oldLine, host::Line* line,
                                   host::Point3d measureStart, host::Point3d measureEnd,
                                   host::ObjectId* newId, double* length);

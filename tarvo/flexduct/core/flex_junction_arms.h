// The single-line arms of a flexible-duct tee symbol: straight arm lines of the engine's symbol
// length and the bend arcs that join arms, chosen by the engine's bend case of the junction.
// Everything is appended ByBlock. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

namespace host {
class BlockRecord;
}

// The bend arc tangent to the two directions at the two points, about the corner where the
// engine's perpendiculars (of its symbol length, extended) meet, appended. 0; -1 with nothing
// appended when they never meet (parallel arms).
int KDuctCore_AppendByBlockArc(host::BlockRecord& block, double firstDirDeg, double secondDirDeg,
                               const host::Point3d& first, const host::Point3d& second);
// The arm line of the engine's symbol length from start (z 0) along angleDeg, appended; end1
// and end2 get its far end. flag is not read. 0.
int KDuctCore_AppendByBlockArmLine(host::BlockRecord& block, double angleDeg,
                                   const host::Point3d& start, int flag, host::Point3d& end1,
                                   host::Point3d& end2);

// forked 0: three straight arms (into c1-c3 and e1-e3), no case asked. Otherwise the bend case
// of KDuctCore_CalcJunctionArmCase (armValue its branch type), which puts e1-e3 at the symbol
// length and gives forked anew: 1 the arc d1-d2 (e1-e2) with arm 1 straight when forked is 3,
// arm 2 when 2, then arm 3; 2 the arc d2-d3 with arm 2 when forked is 1, arm 3 when 3, then arm
// 1; 3 the arc d1-d3 with arm 1 when forked is 1, arm 3 when 2, then arm 2; 4 the arcs d1-d3 and
// d2-d3; 5 the arcs (d1, d1, e2, e1) and (d1, d1, e3, e1); 6 the arcs d1-d2 and (d2, d2, e3,
// e2); any other case nothing. Straight arms get the caller's forked as their flag. 0.
int KDuctCore_DrawJunctionArms(host::BlockRecord& block, const host::Point3d& centre,
                               host::Point3d& c1, host::Point3d& c2, host::Point3d& c3,
                               host::Point3d& e1, host::Point3d& e2, host::Point3d& e3,
                               int forked, double d1, double d2, double d3, int armValue);

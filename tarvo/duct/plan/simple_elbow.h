// The plan view of a duct elbow drawn into its fitting's block definition when the shape
// library gives no shape, refitting what the block already holds. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

// Draws the elbow of the two arms from corner along angle1Deg and angle2Deg (degrees) into the
// block (open for write). The arms are the symbol length long (a length not above 0 is used as
// 200 and written back); end1 and end2 get their ends, z 0. With the elbow side (ELBRL) off: a
// ByBlock centre arc tangent to both arms at their ends, two hide-layer side arcs 50 inside and
// outside it and the two hide-layer lines closing their ends; with it on: ByBlock legs from the
// corner to both ends and the six hide-layer lines of the mitred outline. End ticks at both ends
// when tickFlag is nonzero, connection points at both ends. Entities are reused in entity order,
// surplus parked (arcs radius 0.001 at the origin, lines and points at the corner, on
// KXSHELTER_LAYER), and what is missing is created. reserved is not read. 0; -1 when the block is
// not open for write (the ends are written all the same).
int DuctCore_DrawSimpleElbow(host::BlockRecord& block, int tickFlag, const host::Point3d& corner,
                             double angle1Deg, double angle2Deg, host::Point3d& end1,
                             host::Point3d& end2, const void* reserved = nullptr);

// The riser elbow's plan symbol drawn or refitted in its block definition by the simple in-place
// redraw: the square or circle section with the arm, and a narrow outline of the arm on the hide
// layer for hidden-line processing. Points in block coordinates, angles in degrees. Main thread
// only: the symbol arm length and the current duct sizes W2, H2, D2 are the duct engine's.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}  // namespace host

// rectangular, branch ("直付二又") and tick ("髭有無") are read as zero or not; upDown is not 0 for
// an elbow turning down. Drawing lines, the round section arc (upDown not 0) and the round arm are
// made when missing; the end tick, the five outline lines and the connection points (E, then O)
// are only refitted. Entities found on the temporary layer that become drawing lines go onto
// layerId's layer when it is given. An existing section arc only gets radius 80: it is not turned
// to the new direction. origin gets O, armEnd E. unused is not read. 0; -1 when the record is not
// open for write (nothing changed).
int DuctCore_DrawSimpleRiserElbow(host::BlockRecord& record, int rectangular, int branch,
                                  int tick, int upDown, double directionDeg,
                                  host::Point3d& origin, host::Point3d& armEnd,
                                  const void* unused, host::ObjectId layerId);

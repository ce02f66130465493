// The arms of single-line symbols appended to the block definition being built: arm lines of
// the symbol length, ByBlock fillet arcs between arm ends and whiskers across them. Angles in
// degrees, points in block coordinates.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}  // namespace host

// Appends the ByBlock fillet arc of DuctCore_MakeArcEntity (no radius variant) between the two
// points. 0; -1 with nothing appended when no arc joins them (parallel directions).
int DuctCore_AppendByBlockArc(host::BlockRecord& block, double firstDirDeg, double secondDirDeg,
                              const host::Point3d& first, const host::Point3d& second);
// Appends the ByBlock line of DuctCore_MakeAngleLine from start at angleDeg; end1 and end2 get
// its far end. unused is not read. 0.
int DuctCore_AppendByBlockLine(host::BlockRecord& block, const host::Point3d& start,
                               double angleDeg, int unused, host::Point3d& end1,
                               host::Point3d& end2);

namespace tarvo::duct {

// The point at the symbol length from centre in the direction, z 0.
host::Point3d SymbolArmPoint(const host::Point3d& centre, double directionDeg);
// Appends the ByBlock arm line of DuctCore_MakeArmLine and returns its far end.
host::Point3d AppendArmLine(host::BlockRecord& block, const host::Point3d& centre,
                            double directionDeg);
// Appends the whisker across the direction at the point, with the drawing's defaults.
void AppendWhisker(host::BlockRecord& block, double directionDeg, const host::Point3d& at);

}  // namespace tarvo::duct

// The flexible-duct riser tee going down ("RBSTD"): its block through the symbol block frame with
// three connection points, its content from the shape program or by hand, and the insert angle
// of the riser-down rule. The hand-drawn riser tee content is registered by the riser tee's
// builders. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>

namespace host {
class BlockRecord;
class BlockReference;
}  // namespace host

// The hand-drawn riser tee content (going down when down is set): draws about the origin and
// gives the three connection points; 0 when drawn.
using KDuctRiserTeeContent = int (*)(host::BlockRecord& block, int rect, int forked, int whisker,
                                     int down, double d1, double d2, double d3, host::Point3d& c1,
                                     host::Point3d& c2, host::Point3d& c3);
// Registers the content (null clears it).
void KDuctCore_SetRiserTeeContent(KDuctRiserTeeContent content);

// From the group its first two connection points as c1 and c2 (c3 is not set), the angle by the
// riser-down rule from ruleFlag and startConnected; without a shape the hand-drawn content, the
// angle left as it was. 0.
int KDuctCore_FillRiserDownTeeBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                                    int ruleFlag, double d1, double d2, double d3,
                                    host::Point3d& c1, host::Point3d& c2, host::Point3d& c3,
                                    double& angleDeg, int style, int kind, int branchKind);

// The riser tee block and its reference (in no database, turned by the filler's angle at whole
// degrees); whiskerOption is the whisker flag. 0; -1 with nothing made on failure, also when it is
// to be drawn by hand and no content is registered.
int KDuctCore_MakeRiserDownTeeSymbol(std::unique_ptr<host::BlockReference>& out, int rect,
                                     int forked, int whiskerOption, int ruleFlag,
                                     const host::Point3d& insertion, double d1, double d2,
                                     double d3, host::Point3d& c1, host::Point3d& c2,
                                     host::Point3d& c3, int useShapeProgram, int style, int kind,
                                     int branchKind);

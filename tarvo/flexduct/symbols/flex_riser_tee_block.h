// The flexible-duct riser tees going down ("RBSTD") and up ("RBSTU"): their blocks through the
// symbol block frame with three connection points, their content from the shape program or by
// hand, and the insert angles of the riser-down and riser-up rules. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>

namespace host {
class BlockRecord;
class BlockReference;
}  // namespace host

// From the group its first two connection points as c1 and c2 (c3 is not set), the angle by the
// riser-down rule from ruleFlag and startConnected; without a shape the hand-drawn content, the
// angle left as it was. 0.
int KDuctCore_FillRiserDownTeeBlock(host::BlockRecord& block, int rect, int forked, int whisker,
                                    int ruleFlag, double d1, double d2, double d3,
                                    host::Point3d& c1, host::Point3d& c2, host::Point3d& c3,
                                    double& angleDeg, int style, int kind, int branchKind);

// The riser tee block and its reference (in no database, turned by the filler's angle at whole
// degrees); whiskerOption is the whisker flag, ruleFlag also the riser tee's upDown. 0; -1 with
// nothing made on failure.
int KDuctCore_MakeRiserDownTeeSymbol(std::unique_ptr<host::BlockReference>& out, int rect,
                                     int forked, int whiskerOption, int ruleFlag,
                                     const host::Point3d& insertion, double d1, double d2,
                                     double d3, host::Point3d& c1, host::Point3d& c2,
                                     host::Point3d& c3, int useShapeProgram, int style, int kind,
                                     int branchKind);

// The riser tee going up: hand-drawn (rotation 0) or from the shape program (turned by the riser-up
// rule's angle at whole degrees); c1 and c2 come back moved by the insertion point, c3 as the
// content or filler left it (block coordinates). The writer fills the list at its place (update
// 1). 0; -1 with nothing made on failure.
int KDuctCore_MakeRiserUpTeeSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                                   int whisker, int upDown, const host::Point3d& insertion,
                                   double d1, double d2, double d3, host::Point3d& c1,
                                   host::Point3d& c2, host::Point3d& c3, int useShapeProgram,
                                   int style, int kind, int branchKind);

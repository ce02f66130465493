// The drawing routines of the rack part blocks: straight pieces, bend and 45-degree symbols, the
// cross-section outline, and the end lines of a part by its joined ends. The straight piece is
// drawn by the piece drawer and the end lines are real; until the "Cable-rack engine" (its state,
// live preview, part blocks, piece makers and rebuilds) brings the other drawings, each draws
// nothing and answers -1. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
class BlockReference;
class Line;
}  // namespace host

namespace tarvo::rack {

// A straight rack piece along line with its length points at start and end, redrawn into the
// reference's route-mark block (RackCore_RedrawPieceBlock without a layer or third size).
int DrawRackStraightPiece(host::Line* line, const host::Point3d& start, const host::Point3d& end,
                          host::BlockReference* reference, double width, double height);

// The bend symbols of kinds 104 and 106 (DrawRackBendSymbol) and 105 and 107
// (DrawRackBendSymbol2): arm point, centre, arm point.
int DrawRackBendSymbol(host::BlockReference* reference, int option1, int option2,
                       const host::Point3d& firstArm, const host::Point3d& centre,
                       const host::Point3d& secondArm);
int DrawRackBendSymbol2(host::BlockReference* reference, int option1, int option2,
                        const host::Point3d& firstArm, const host::Point3d& centre,
                        const host::Point3d& secondArm);

// The 45-degree piece symbol (kind 108).
int DrawRackSlopedSymbol(host::BlockReference* reference, bool subGirder, int shapeCode,
                         const host::Point3d& centre, double baseAngle, double slopeAngle,
                         int flag);

// The rack's cross-section outline of the palette's width and height on the riser layer.
int DrawRackCrossSection(host::BlockRecord& block, int mode, double angle, const host::Point3d& at);

// Removes the end lines of a main-beam part (KX_LINK second field 0) at the connection points
// where a member of its rack route group is joined; sub-beam parts, parts without KX_LINK or
// without a rack route group are left as they are. End lines are never drawn again here.
void UpdateRackEndSymbols(host::ObjectId part);

}  // namespace tarvo::rack

// The drawing routines of the rack part blocks: straight pieces, the vertical elbow and
// free-connection symbols of the plan counterparts, the cross-section outline, the riser symbol
// at its true size, and the end lines of a part by its joined ends. Main thread only.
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

// The vertical elbow symbols drawn into the reference's block, the reference keeping its place
// and rotation: the outside elbow of kinds 104 and 106 (DrawRackBendSymbol) and the inside elbow
// of kinds 105 and 107 (DrawRackBendSymbol2) at centre, between the two arm points. option1 set:
// main-beam representation, else sub-beam; option2 is the elbow builder's mode (outside: toward
// the second arm, inside: toward the first). 0, or -1 as the elbow builders.
int DrawRackBendSymbol(host::BlockReference* reference, int option1, int option2,
                       const host::Point3d& firstArm, const host::Point3d& centre,
                       const host::Point3d& secondArm);
int DrawRackBendSymbol2(host::BlockReference* reference, int option1, int option2,
                        const host::Point3d& firstArm, const host::Point3d& centre,
                        const host::Point3d& secondArm);

// The 45-degree piece symbol (kind 108) drawn into the reference's block: the free-connection
// elbow of the view that the shape code stands for (2 view 5, 3 view 6, 4 view 3, 5 view 4). 0,
// or -1 for another shape code, no definition to write or no group.
int DrawRackSlopedSymbol(host::BlockReference* reference, bool subGirder, int shapeCode,
                         const host::Point3d& centre, double baseAngle, double slopeAngle,
                         int flag);

// The rack's cross-section outline: the rectangle of the palette's height along x and width
// along y (the engine's current size without a palette) about at, turned by angle degrees, on
// STANDPIPE_LAYER in colour 1; mode 1 adds the two connection points at the block origin. 0; -1
// for a size of 0.
int DrawRackCrossSection(host::BlockRecord& block, int mode, double angle, const host::Point3d& at);

// The riser symbol at its true size from the route engines' riser size texts (W1, H1, D1): with
// rectangle set the rectangle of H1 along x by W1 along y, else the circle of diameter D1, on
// STANDPIPE_LAYER in colour 1 with line weight 0, a ByBlock copy while the section generator
// draws a riser, and two connection points at the origin; first and second get the origin.
// Always 0.
int RackCore_DrawStandSymbol(host::BlockRecord& block, bool rectangle, host::Point3d& first,
                             host::Point3d& second);

// Removes the end lines of a main-beam part (KX_LINK second field 0) at the connection points
// where a member of its rack route group is joined; sub-beam parts, parts without KX_LINK or
// without a rack route group are left as they are. End lines are never drawn again here.
void UpdateRackEndSymbols(host::ObjectId part);

}  // namespace tarvo::rack

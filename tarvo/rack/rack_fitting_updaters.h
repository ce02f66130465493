// The fitting updaters of the rack part blocks: each reshapes the block of a fitting reference (the
// drag preview's entity or an opened part) for new directions and sizes from the family's
// generator, through a builder working on the open definition, and turns (and for elbows, size
// changes and riser sections places) the reference. Each returns 0, or -1 with nothing drawn when
// the entity is no block reference, its definition cannot be opened for write, or the generator
// gives no group (the definition is then left as it was). Returned connection points are in
// drawing coordinates. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

namespace tarvo::rack {

// What a slope bend kind (2 or 3) draws with: the bend kind that a corner falls back to (outside
// 0 to 5: none, the corner is not drawn), the slope angle and the slope direction (2 turns the
// straight slope elbow round).
struct RackBendSlope {
    int slopeFreeBend = -1;
    double slopeAngle = 0.0;
    int slopeDirection = 0;
};

// The horizontal bend at corner between the start piece (its far end startFar) and the drag end:
// its two end points, swapped when the generator's view and leg order differ; the reference
// turns by the generator's output angle.
int RackCore_UpdateBendPreview(host::Entity* reference, int girderStyle, int bendStyle,
                               const host::Point3d& corner, const host::Point3d& startFar,
                               const host::Point3d& dragEnd, std::vector<host::Point3d>& points,
                               const RackBendSlope& slope = {});
int RackCore_BuildBendBlock(host::BlockRecord& block, int girderStyle, int bendStyle, double a1,
                            double a2, std::vector<host::Point3d>& points, double& angle,
                            const RackBendSlope& slope = {});

// The outside and inside vertical elbows at corner. The outside elbow faces third with
// towardThird set, else first; the inside elbow the other way. The reference moves to corner and
// turns to the direction + 180 (below 360); both end points turn with it unless at the origin.
int RackCore_UpdateOutsideElbowPreview(host::Entity* reference, int girderStyle,
                                       const host::Point3d& first, const host::Point3d& corner,
                                       const host::Point3d& third, bool towardThird,
                                       std::vector<host::Point3d>& points);
int RackCore_UpdateInsideElbowPreview(host::Entity* reference, int girderStyle,
                                      const host::Point3d& first, const host::Point3d& corner,
                                      const host::Point3d& third, bool towardFirst,
                                      std::vector<host::Point3d>& points);
int RackCore_BuildOutsideElbowBlock(host::BlockRecord& block, int girderStyle, double direction,
                                    std::vector<host::Point3d>& points, double& angle);
int RackCore_BuildInsideElbowBlock(host::BlockRecord& block, int girderStyle, double direction,
                                   std::vector<host::Point3d>& points, double& angle);

// The tee at centre with arms toward start, run and branch: its three end points (the generator's
// first, third and second); the reference turns by the generator's output angle and keeps its
// position. branchSide is the palette's branch-side choice.
int RackCore_UpdateTeePreview(host::Entity* reference, int girderStyle, const host::Point3d& centre,
                              const host::Point3d& start, const host::Point3d& run,
                              const host::Point3d& branch, int branchSide,
                              std::vector<host::Point3d>& points);
int RackCore_BuildTeeBlock(host::BlockRecord& block, int girderStyle, double arms[3],
                           int branchSide, std::vector<host::Point3d>& points, double& angle);

// The 3-way branch at centre with four arms: its four end points; the reference turns by the
// generator's output angle.
int RackCore_UpdateCrossPreview(host::Entity* reference, int girderStyle,
                                const host::Point3d& centre, const host::Point3d ends[4],
                                bool toggle, std::vector<host::Point3d>& points);
int RackCore_BuildCrossBlock(host::BlockRecord& block, int girderStyle, double arms[4], bool toggle,
                             std::vector<host::Point3d>& points, double& angle);

// The riser mark: a 200 by 200 square (corners at plus and minus 100) turned by angle about the
// origin, or a circle of radius 80, on STANDPIPE_LAYER in colour 1 with line weight 0, and two
// connection points at the origin; first and second get the origin. Always 0.
int RackCore_DrawStandMark(host::BlockRecord& block, bool square, double angle,
                           host::Point3d& first, host::Point3d& second);

// The size change at position, turned by angle; its two end points.
int RackCore_UpdateReducerPreview(host::Entity* reference, int offsetMode,
                                  const host::Point3d& position, double angle,
                                  std::vector<host::Point3d>& points);
int RackCore_BuildReducerBlock(host::BlockRecord& block, int offsetMode,
                               std::vector<host::Point3d>& points);

// The riser section at position, rising with rising set, turned to angle + 90 (rising) or + 270.
// Layer mode 2 keeps the generator's layers; 0 puts the outline on STANDPIPE_LAYER; any other on
// layer in colour.
int RackCore_UpdateRiserSection(host::Entity* reference, int girderStyle, bool rising,
                                double angle, const host::Point3d& position, int layerMode,
                                const std::wstring& layer, int colour);

// The free-connection elbow symbol of representation 4 or 6; the reference only turns to angle.
int RackCore_UpdateFreeElbowSymbol(host::Entity* reference, const host::Point3d& position,
                                   double angle, int representation);

}  // namespace tarvo::rack

// The in-place updaters of the flexible-duct fittings that sit inline on a run: the route joint
// band, the S offset, the shape transition and the single-line vertical-duct mark. Each reshapes
// the fitting's block definition (open for write) about its origin and hands back the two arm
// ends in block units; entities keep their ids. Angles in degrees. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

// The band 30 long and 10 wide, or as wide as the engine's shown diameter with trueSize set;
// turned inside the block by directionDeg only when trueSize is clear (with it set the
// reference carries the turn). Lines not on the recover layer take the seam bar, top, bottom
// and axis (ByBlock, layer kept), then the hidden top, bottom, left and right edges; further
// ones collapse onto the centre on "_KX_TEMP". Missing lines (up to eight) and connection
// points (up to two) are created. first, second: the band's end middles. 0; -1 when the record
// cannot be walked.
int KDuctCore_UpdateRouteJointBlockLines(host::BlockRecord& record, int trueSize,
                                         double directionDeg, host::Point3d& first,
                                         host::Point3d& second);

// The transition of type 0 to 3 from the wide end at x -100 (200 wide) to the narrow end at
// x 100 (100 wide), turned by directionDeg; offset (null for none) moves the narrow end, or for
// types 2 and 3 with shape 0 the wide end. Six outline lines and two connection points are
// moved; nothing is created. first, second: the wide and the narrow end's middles. 0; -1 when
// the record cannot be walked.
int KDuctCore_UpdateSquareCircleBlockLines(host::BlockRecord& record, int shape, int type,
                                           double directionDeg, host::Point3d& first,
                                           host::Point3d& second, const double* offset);

// The single-line vertical-duct mark: rectangular the first four lines off the hide and recover
// layers become the 200 square turned by directionDeg (layer and style kept), round the first
// such circle gets radius 80; ellipses go to "_KX_TEMP"; the first two connection points move
// to the centre. Nothing is created. Both outputs get the centre. branchForm is not read.
// 0; -1 when the record cannot be walked.
int KDuctCore_UpdateStandDuctMark(host::BlockRecord& record, int shape, int branchForm,
                                  double directionDeg, host::Point3d& first,
                                  host::Point3d& second);

// The S offset turned by directionDeg: the first three lines off the hide and recover layers
// become the 150-long centre line and the 120-long bars across its ends (ByBlock, layer kept),
// further ones collapse onto the centre on "_KX_TEMP"; the first two connection points take the
// two ends. Nothing is created. first, second: the centre and the far centre. 0; -1 when the
// record cannot be walked.
int KDuctCore_UpdateSModelBlockLines(host::BlockRecord& record, double directionDeg,
                                     host::Point3d& first, host::Point3d& second);

// Stretches a straight piece's block (reference open for write) to run from start to end: every
// line off the hide and recover layers from the origin to the distance between them along the
// direction from start to end rounded half up to a whole degree; the first two connection points
// to the two ends (further ones kept), hide-layer points to the origin on "_KX_TEMP"; arcs and
// the rest left. The reference moves to start, its rotation kept. 0; -1 when reference is null,
// no block reference, or its definition cannot be opened for write or walked.
int KDuctCore_StretchStraightBlock(host::Entity* reference, const host::Point3d& start,
                                   const host::Point3d& end);

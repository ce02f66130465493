// The blocks of the fittings a rack drag shows: a block definition with a fresh name filled with
// the generated fitting (or a fallback), and a reference to it at the fitting's centre, turned to
// the fitting's rotation. The reference is not in the drawing; the drag preview owns it. Each
// builder returns 0, or -1 when no block name is free, the block table cannot be written or the
// reference cannot be made. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <string>

namespace host {
class BlockReference;
}

namespace tarvo::rack {

// "RBL-": the bend at corner between the legs to first and second; ends are its two end points
// in drawing coordinates. A corner no fitting serves gets the fallback arc with connection points
// 200 from the corner.
int MakeRackElbowBlock(host::BlockReference*& reference, int girderStyle, int bendStyle,
                       const host::Point3d& first, const host::Point3d& corner,
                       const host::Point3d& second, host::Point3d ends[2]);

// "RBTH-": the tee at centre with legs to first, second and third; shapeChoice is the width mode.
// A branch opposite the first leg is not allowed here.
int MakeRackTeeBlock(host::BlockReference*& reference, int girderStyle, const host::Point3d& first,
                     const host::Point3d& centre, const host::Point3d& second,
                     const host::Point3d& third, int shapeChoice);

// "RBC-": the cross; the fourth leg is taken as the third + 90 degrees.
int MakeRackCrossBlock(host::BlockReference*& reference, int girderStyle,
                       const host::Point3d& first, const host::Point3d& centre,
                       const host::Point3d& second, const host::Point3d& third, bool toggle);

// "RBHP-": the size change at position, turned by angle (0 without a piece).
int MakeRackReducerBlock(host::BlockReference*& reference, int girderStyle,
                         const host::Point3d& position, double angle, int offsetMode);

// "RBSLD-" and "RBSLU-": the falling and rising vertical elbows of a level change.
int MakeRackDownElbowBlock(host::BlockReference*& reference, int girderStyle, double angle,
                           const host::Point3d& position);
int MakeRackUpElbowBlock(host::BlockReference*& reference, int girderStyle, double angle,
                         const host::Point3d& position);

// "RBS-": the cross-section of a straight rack of the width and height at the origin (LRDF0 for
// the main-beam representation 0, LRDF1 otherwise); -1 also when the shape library draws none.
int MakeRackSectionBlock(host::BlockReference*& reference, int girderStyle, int width, int height);

// "RBS-": the riser piece; its outline goes to the given layer and colour with useGivenLayer,
// otherwise to the riser layer with the reference in colour 1.
int MakeRackRiserPieceBlock(host::BlockReference*& reference, int girderStyle, double angle,
                            const host::Point3d& position, bool rising, bool useGivenLayer,
                            const std::wstring& layer, int colorIndex);

// "RB45L-": the universal-joint elbow in the given view.
int MakeRack45Block(host::BlockReference*& reference, int girderStyle, int view, double angle,
                    const host::Point3d& position);

// An elbow at the branch size followed by the size change to the main size on the second leg at
// the elbow's second-end distance; fills slots 0 and 1 of RackPieceTable.
int MakeRackElbowReducerPair(host::BlockReference*& elbow, host::BlockReference*& reducer,
                             int girderStyle, int bendStyle, const host::Point3d& corner,
                             const host::Point3d& first, const host::Point3d& second,
                             int offsetMode);

}  // namespace tarvo::rack

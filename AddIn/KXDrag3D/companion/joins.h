// Joining a route being drawn in 3D to an existing 3D route, and branch distances: Joint picks
// the route to join, each preview then draws the angle marks and the pieces from the segment's
// end to its foot on that route and up or down to the route's height; Ejoin ends the mode. With
// Shift held while a route goes on from a straight piece, the start slides along that piece in
// length steps and the readout shows the distances to both ends. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

struct dragdata;

namespace kxdrag3d {

class CKxDrag3D;

inline constexpr wchar_t kJoinPickPrompt[] = L"\n接続したい３Ｄ経路を選択:";
inline constexpr wchar_t kJointDimensionApp[] = L"JOINTDIM";

// Joint: asks for a 3D block of a straight route piece of the running command's route kind
// until one passes or the user cancels; the host's result.
int RunJoint(CKxDrag3D& companion);
// Ejoin: the join mode off; a dimension copy Joint marked goes.
int RunEjoin(CKxDrag3D& companion);

// foot on the axis p0-p1 snapped to whole steps from the nearer end (a half step or more to
// the next); step 0 leaves it.
host::Point3d SnapFoot(const host::Point3d& p0, const host::Point3d& p1, const host::Point3d& foot,
                       double step);
// How far a readout dimension keeps from the piece, for a direction of degrees: the drag scale
// and the size offset, and 1.8 drag scales more on the steep sides (91-179, 271-359).
double DimensionOffset(double degrees, double dragScale, double sizeOffset);

// The readout dimension's copy measuring a to b (both at z 0), offset to the side turnDeg (270
// or 90) from its direction, at elevation, drawn into the preview; nothing without a copy.
void DrawReadoutDimension(CKxDrag3D& companion, const dragdata& data, const host::Point3d& a,
                          const host::Point3d& b, double turnDeg, double elevation,
                          bool centredText);
// The two dimensions from point to the route ends of piece, on opposite sides, while the drag
// has its readout dimension.
void DrawRouteEndDimensions(CKxDrag3D& companion, const dragdata& data, host::ObjectId piece,
                            const host::Point3d& point);

// The join preview at the end of the 3D preview: angle marks, and with the join mode on the
// pieces to the joined route (the join colour red while there is no foot).
void DrawJoinPreview(CKxDrag3D& companion, dragdata& data);

// After the owner's step while a joint point was found: the route joined becomes the drag's
// pick at the joint point, the owner hears the point, the point is typed and Ejoin follows.
void FinishJoinAtStep(CKxDrag3D& companion, dragdata& data);

// The distance readout of a sample: with Shift held after a straight piece, the start snapped
// along it (left where it falls under the drag's flags 0x80 and 0x400) and the distances to its
// ends in the readout. Nothing while the palette places a 45-degree rising or dropping piece.
void SampleDistanceReadout(CKxDrag3D& companion, dragdata& data);

}  // namespace kxdrag3d

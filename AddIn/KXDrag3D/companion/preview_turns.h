// The turns of the previewed piece: the slope mode, in which the palette places a 45-degree
// rising or dropping piece that follows the previous piece's line, and the continuation of a
// part with a 3D rotation, whose piece is turned as that part is. Also the 3D connection points
// a turned piece hands on. Main thread only, inside a followed drag's preview drawing.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string_view>
#include <vector>

struct dragdata;

namespace host {
class BlockReference;
class Entity;
}  // namespace host

namespace kxdrag3d {

class CKxDrag3D;

// The layer of the points a turned piece hands on to the next.
inline constexpr wchar_t kConnect3dLayer[] = L"_KX_CONNECT3D";

// Whether the palette's drawing state places a sloped piece (1 rising, 2 dropping).
bool IsSlopeState(int drawingState);
// The slope flag after a preview saw the palette's drawing state: set when the state turns to
// 1 or 2, cleared when it is neither.
bool UpdateSlopeFlag(CKxDrag3D& companion, int drawingState);
// Turns piece by 45 degrees about the axis beside the previous piece (v + 270 degrees for
// state 1, v + 90 for state 2, v its whole-degree direction) through s, and makes the drag
// follow that piece's line (its base and snap angles saved the first time).
void TurnPieceForSlope(CKxDrag3D& companion, dragdata& data, host::BlockReference& piece,
                       host::ObjectId previous, int drawingState, const host::Point3d& s);
// Gives the drag its base and snap angles back when the slope saved them.
void RestoreSlopeDragAngles(CKxDrag3D& companion, dragdata& data);

// The continuation of a part with a 3D rotation (a rise active): the piece at the previous
// piece's 3D connection point, and, when the rotation has an axis, a copy turned by the rotation
// and the previous piece's 3D matrix, whose points on kConnect3dLayer become the companion's
// 3D connection points. Draws both; the preview stops after it.
void DrawTurnedContinuation(CKxDrag3D& companion, dragdata& data, host::BlockReference& piece,
                            host::ObjectId previous, double height);
// The rotation frame of a continuation from far point s to near point n: the rotation axis
// square to n-s and the second axis of the turned direction.
void SetRotationFrame(CKxDrag3D& companion, const host::Point3d& s, const host::Point3d& n);

// Appends the positions of reference's point entities on layer (caseless), in the drawing;
// 0, -1 when it is no block reference or its definition does not open.
int ConnectionPoints3d(const host::Entity* reference, std::vector<host::Point3d>& points,
                       std::wstring_view layer, bool clear);
// The definition's connection points: the one at the origin into origin, another into other
// (the later of several), both with z 0; 0, -1 when the definition does not open.
int OriginConnectionPoints(host::ObjectId definition, host::Point3d& origin, host::Point3d& other);

}  // namespace kxdrag3d

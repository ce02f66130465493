// Reshaping the block of a single-line straight duct piece so that it runs between two points,
// without recreating it: the drag preview of a new route and the plan edge line reuse the piece.
// Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class Entity;
}

// Refits the block of reference (an open block reference): every line not on the hide or
// recover layer becomes the segment from the block origin to the point the distance from start
// to end away along their direction (in degrees rounded to three decimals); the first two
// connection-layer points move to the two ends (further ones keep their places); hide-layer
// points move to the origin on KXSHELTER_LAYER; the rest is left. Then the reference is placed
// at start, its rotation and scale unchanged. 0; -1 with nothing changed when reference is no
// block reference or its block cannot be opened for write.
int DuctCore_StretchStraightBlock(host::Entity& reference, const host::Point3d& start,
                                  const host::Point3d& end);

// The same with the far end given in block units: the lines run from the origin to far and the
// second connection point moves there.
int DuctCore_StretchStraightBlockTo(host::Entity& reference, const host::Point3d& start,
                                    const host::Point3d& far);

// Sets the line's start and end when entity is a line; anything else is left alone.
void DuctCore_SetLinePoints(host::Entity& entity, const host::Point3d& start,
                            const host::Point3d& end);

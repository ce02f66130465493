// The interference marks of the 3D preview: where the dragged piece would meet a 3D solid under
// the cursor (a solid itself, or one inside a block there), the shared volume drawn red and
// enlarged. Everything it builds is temporary; the drawing's own solids are only read. Main
// thread only, inside a followed drag's preview drawing.
#pragma once

#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/point_vector.h"

struct dragdata;

namespace kxdrag3d {

class CKxDrag3D;

// How much larger than the shared volume a mark is drawn, about the centre of its extents.
inline constexpr double kInterferenceMarkScale = 2.5;
inline constexpr int kInterferenceColour = 1;

// With the companion's interference switch on and entities under the cursor: for every 3D solid
// of the template, a cylinder of radius firstSize / 2 from s to e; each cylinder's shared volume
// with each obstacle is drawn as a mark. The solids under the cursor are read once while the
// cursor's entities and the drawing stay as they were, and a mark once while its cylinder and
// obstacle stay where they were or the piece only grew or shrank past it
// (companion.step3d.interference, until the next drag starts). The
// number of marks drawn.
int DrawInterferenceMarks(CKxDrag3D& companion, const dragdata& data, host::ObjectId templ,
                          const host::Point3d& s, const host::Point3d& e, double firstSize);

// Whether a cylinder from s to e has the same shared volume with an obstacle (of box
// obstacleBox) as the one from s to keptEnd of the same radius: both run from s in the same
// direction, and the box lies wholly between the end planes of both, where neither end reaches
// it. So the marks of obstacles along a piece stand while the cursor lengthens or shortens it.
bool SameMarkAlongThePiece(const host::Point3d& s, const host::Point3d& keptEnd,
                           const host::Point3d& e, const host::Extents3d& obstacleBox);

}  // namespace kxdrag3d

// The connection matching a part record runs when it is loaded: the slope record of a
// cable-rack riser, the heights and neighbours of the connection points from the objects the
// main plug-in links to the part, and the two ends of a vertical piece. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace kx3d {

class Ckx2dparts;

// The whole matching: the riser's S402 (written on the part), then the linked objects of the
// main plug-in's KXAddinGetLinkRoot. False when a linked part's reference cannot be opened.
bool AlignConnectionHeights(Ckx2dparts& part);
// The same over the given linked objects.
bool AlignConnectionHeights(Ckx2dparts& part, const host::ObjectIdList& linked);

// A vertical piece's two ends from its length value and the linked objects that meet it.
bool ConnectRiser(Ckx2dparts& part, const host::ObjectIdList& linked);

// The height a point takes on a piece of equipment: that of the equipment's connection point
// at the point's plan position, else the equipment's own height. Always true.
bool EquipmentConnectionHeight(const Ckx2dparts& equipment, host::Point3d& point);

// The slope a cable-rack riser's KX_LINK fields give its S402: 1000 sin a / (1000 cos a) of
// field 6 in degrees, snapped to +-1 within 1e-8, negated for direction 2 (field 7); none for
// another record or a zero angle.
bool RiserSlopeOf(const Ckx2dparts& part, double& slope);

}  // namespace kx3d

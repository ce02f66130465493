// The drop of a committed duct route piece onto a lower equipment port with two 45-degree
// fittings, driven through the same preview, drag-update and commit steps as a user's drag.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CDrag;
namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

// The four values the reconstruct callback hands over: the route piece just committed, the
// equipment, and the dragged segment from its start to its end at the equipment's port.
struct DuctConnect45Request {
    host::ObjectId piece;
    host::ObjectId equipment;
    host::Point3d segmentStart;
    host::Point3d port;
};

// Checks the drop (printing each refusal; the piece's height becomes the last route height even
// then), applies the palette's change table, and draws the two legs U-T and T-port with the
// level-change selection set to a 45-degree drop (direction 2, then 1); the selection is cleared
// at the end. Nothing for a piece that is no straight route piece or without a drag. 0.
int DuctCore_Connect45ToEquipment(dragdata* record, tarvo::duct::DuctPaletteModel* palette,
                                  CDrag* drag, host::ObjectIdList& committed,
                                  const DuctConnect45Request& request);

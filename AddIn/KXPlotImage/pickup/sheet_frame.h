// Where the pick-up list's coordinates are measured from: the drawing's frame (the model-space
// reference to KX_WAKU) lies on the sheet's lower-left corner wherever the plan lies, so a list
// point is the drawing point taken from the frame's insertion point and shifted by the sheet
// offsets.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/point_vector.h"

namespace kxplot {

struct PickupSettings;

// The insertion point of the drawing's frame: the first model-space reference that carries the
// frame record (app KX_WAKU), else the first named KX_WAKU (any case); the origin without one.
host::Point3d FrameOrigin(const host::Database& db);

// A drawing point in the list's sheet coordinates: x from the frame's left edge plus offset X,
// y down from the sheet's top edge (560 above the frame) plus the stored offset Y, each offset
// in paper millimetres times the drawing scale; z stays.
host::Point3d ListSheetPoint(const host::Point3d& p, const PickupSettings& settings,
                             double drawingScale, const host::Point3d& frameOrigin);

}  // namespace kxplot

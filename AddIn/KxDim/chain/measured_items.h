// The measured items of a selection: picked points first, then the lines and route parts among
// the selected entities, with equipment and fittings dropped when a selected straight piece
// touches them, the box around all of them, and the points each is measured at.
#pragma once

#include "AddIn/KxDim/chain/measured_item.h"

#include "host/db/ids.h"
#include "host/geom/extents.h"

#include <vector>

namespace kxdim {

// The items of the points and entities, in that order, each with its points; entities that are
// neither lines nor route parts, and objects that cannot be opened, are left out.
std::vector<MeasuredItem> MeasuredItemsOf(const std::vector<host::Point3d>& points,
                                          const host::ObjectIdList& entities);

// The box around the picked points and every item's object.
host::Extents3d ExtentsOf(const std::vector<host::Point3d>& points,
                          const std::vector<MeasuredItem>& items);

}  // namespace kxdim

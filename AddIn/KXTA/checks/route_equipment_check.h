// The route - equipment interference check: every place where a pipe, duct or cable rack passes
// through a part that carries the sizes SSL0, SSW0 and SSH0, in plan and within the part's
// height band, marked on the part and on the piece with red rectangles; the rectangles of an
// earlier run are erased first (the route - route marks stay).
#pragma once

#include "AddIn/KXTA/checks/equipment_box.h"
#include "AddIn/KXTA/records/ta_records.h"

namespace kxta {

// The command body: false when the selection was cancelled or gave no object.
bool CheckRouteEquipment();

// The plan box of a gathered part; false when it cannot be opened or is no block reference.
bool MakeEquipmentBox(const RoutePieceInfo& part, EquipmentBox& box);

// The box centre's offset from the insertion point: the first point on "_KX_干渉チェック" in the
// block (block coordinates), else the centre of the reference's extents; false when the entity
// is no block reference or its block cannot be opened.
bool EquipmentCentreOffset(host::ObjectId reference, host::Point3d& offset);

// The piece's strip crosses a side of the box at an elevation strictly inside the band.
bool HitsEquipment(const EquipmentBox& box, const RoutePieceInfo& piece);

}  // namespace kxta

// KX_3DBC_01 (ﾌﾞﾛｯｸ化): the selected entities become one program equipment block on _KX_3DKIKI,
// stamped with the equipment link, the master table's attribute record with the palette's height,
// elevation and floor, a route-connection condition per connection point and a nozzle number per
// nozzle. The new reference becomes the current 3D block.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace block3d {

inline constexpr wchar_t kEquipmentLayer[] = L"_KX_3DKIKI";

void Command3DBC01();

// The block of the entities with base at the origin, referenced at base on _KX_3DKIKI; the
// sources erased. Null when no free block name is found.
host::ObjectId BuildEquipmentBlock(const host::ObjectIdList& entities, const host::Point3d& base);

// Steps after the build: the link, the master record and, with the palette, its items.
void StampEquipmentBlock(host::ObjectId reference, const host::Point3d& base);

}  // namespace block3d

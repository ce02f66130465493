// The drawing's entities the cable commands work on: every entity with KX_LINK or KX_ATTR data,
// and among them the equipment a cable names by its mark items (CB01 mark, CB02 name, CB00
// sub-number, CB11 facility).
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

namespace cableinfo {

// Every entity of the working drawing carrying KX_LINK or KX_ATTR data, in drawing order.
host::ObjectIdList CollectCableEntities();

// The mark items of one entity, read once.
struct MarkedEntity {
    host::ObjectId id;
    std::wstring mark, name, subNo, facility;
};
std::vector<MarkedEntity> ReadMarks(const host::ObjectIdList& entities);

// The entities whose mark, name and sub-number equal the given ones (exact text; empty equals
// empty); when two or more do, only those of the facility.
host::ObjectIdList FindEquipment(const std::vector<MarkedEntity>& marked, const std::wstring& mark,
                                 const std::wstring& name, const std::wstring& subNo,
                                 const std::wstring& facility);

}  // namespace cableinfo

// The take-off tree's groups of a counted entity, from the attributes of its KX_ATTR record:
// 工事区分（大） ST01, 工事区分（中） ST02, 工事科目 S50A, エリア S966, the discipline (電気,
// 空調, 衛生, その他) from the first letter of S501, 工事細目 S501 and 共通項目 S502. A value
// the parameter table does not name is logged (message 210) and grouped under "Z99"/"その他",
// and every entity whose value was replaced so shares that one group of its level.
#pragma once

#include "AddIn/KxAinReport/takeoff/takeoff_records.h"

#include "host/db/ids.h"

#include <functional>

namespace kxreport {

// Makes the entity's items under its common-item group (level 7); 0 when they were placed. The
// item builders of parts and routes are handed in by the collection that places the entities.
using CommonItemBuilder = std::function<int(host::ObjectId entity, TakeOffGroup& commonItem)>;

// Places one counted entity in the tree whose level-1 list is root, creating the groups it
// lacks and handing the entity to items at its common-item group. A new group is appended
// after its last sibling only when everything below it succeeded; otherwise it is released.
// 0 when the entity's items were placed; -1 otherwise (also when memory runs out).
int PlaceEntity(host::ObjectId entity, TakeOffGroup*& root, const CommonItemBuilder& items);

// The same down to the 工事細目 group, whose list of common-item groups the builder extends
// itself (a route's conduits go to a common item of their own).
using CommonItemListBuilder =
    std::function<int(host::ObjectId entity, TakeOffGroup*& commonItems)>;
int PlaceEntityInCommonItems(host::ObjectId entity, TakeOffGroup*& root,
                             const CommonItemListBuilder& items);

}  // namespace kxreport

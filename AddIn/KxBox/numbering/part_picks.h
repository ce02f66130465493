// The picks of the numbering commands: the part kind read from a part's name, the two
// acceptance tests (a pit; a pipe route touching a picked pit) and the pick loop that asks until
// one acceptable entity is picked, Enter or Esc. Main thread only.
#pragma once

#include "host/base/status.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace kxbox {

// 0 "KK" (equipment: pits), 1 "RT" (route piece), 2 to 12 the route-end symbols "RB..."; -1 for
// anything else and for entities that cannot be opened or are not block references. The first
// letters compare exactly.
int KxBox_GetPartKind(host::ObjectId entity);

// A pick filter: 0 accepts the entity, any other value refuses it.
using PickFilter = int (*)(host::ObjectId entity, const host::Point3d& pickPoint, void* userData);

// 0 when the entity is a part of kind 0 whose SM01 is not empty; else -1.
int KxBox_IsPit(host::ObjectId entity, const host::Point3d& pickPoint, void* userData);
// 0 when the entity is a route piece (kind 1) that touches the first pit of the list userData
// (a host::ObjectIdList); else -1.
int KxBox_IsRouteOfPit(host::ObjectId entity, const host::Point3d& pickPoint, void* userData);

// Asks for one entity until an acceptable one is picked: its KX_LINK kind must be among kinds
// (when given) or be "1", and the filter must accept it. Normal: picked holds it alone and it is
// left highlighted. Error (Enter with nothing picked) or Cancel (Esc): picked is emptied and
// nothing stays highlighted. A pick on empty space asks again.
host::Status KxBox_PickParts(const std::wstring& prompt, host::ObjectIdList& picked,
                             const std::vector<int>* kinds, PickFilter filter, void* userData);

void KxBox_Unhighlight(host::ObjectId entity);

}  // namespace kxbox

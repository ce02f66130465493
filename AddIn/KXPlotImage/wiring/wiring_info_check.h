// The marks of the wiring information check: after the circuits were walked and the specs handed
// along, every wiring piece whose spec stays open gets a copy in the check colour on the check
// layer.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string_view>

namespace kxplot {

// 1 when the walk record found at the point has a spec, else 0. arcMode 1: the first arc record
// (shape 2 or 3) whose first extra point lies there; 0: the first straight record (shape 1)
// whose drawn start or end lies there.
int HasSpecificationAt(int arcMode, const host::Point3d& point);

// Marks the wiring pieces (kind 3, and raceways and floor ducts) of the list without a spec at
// their ends: legends, pieces without a part name and vertical pieces are never marked. Meter
// "配線情報確認中…"; Esc stops, the marks made stay. Takes the list over and empties it. 0.
int MarkWiringWithoutSpecification(host::ObjectIdList& ids, std::wstring_view colourIndexText);

}  // namespace kxplot

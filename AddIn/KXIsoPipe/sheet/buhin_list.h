// The grouping of an isometric drawing's entities into numbered groups of equal parts, which the
// parts list and the balloons share: a part joins the first group of its category whose key
// values equal its own, compared without regard to case, else it opens a new group with the next
// number.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

// One group of equal parts; owned by the category array of its CBuhinList.
struct CBuhinData {
    int number = 0;                     // shown in the parts list's first column and in balloons
    std::vector<std::wstring> values;   // one per key attribute of the category, in key order
    host::ObjectIdList members;         // in the order they were added
    std::vector<host::Point3d> points;  // one reference point per member, world coordinates
};

// The collector one command keeps while it groups. Empty key lists put every entity of a category
// into that category's first group.
struct CBuhinList {
    std::vector<std::wstring> routeKeys;
    std::vector<std::wstring> partKeys;
    std::vector<std::wstring> equipmentKeys;
    int nextNumber = 1;
    std::vector<std::unique_ptr<CBuhinData>> routes;
    std::vector<std::unique_ptr<CBuhinData>> parts;
    std::vector<std::unique_ptr<CBuhinData>> equipment;
};

namespace kxisopipe {

// Adds one entity: equipment (part kind 0), routes (route pieces and vertical-piece symbols) or
// parts (the other fittings); an entity of no part kind is not taken, nor a programmed part
// (PROG "1") unless the main settings' REPORT_PICKUP_R is "ON". The reference point is the
// insertion point, for a route with two connection points or more the midpoint of the first two.
// A new group takes the running number, or with useStoredNumber the part's KX_BALLOON number when
// it has one; the running number advances either way.
void AddBuhinEntity(CBuhinList& list, host::ObjectId entity, bool useStoredNumber);

}  // namespace kxisopipe

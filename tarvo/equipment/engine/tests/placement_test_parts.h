// What the placement engine's tests read back from the parts they built: whether a part is gone,
// one of its attribute values, and whether a piece ends at a point.
#pragma once

#include "tarvo/annotation/part_picks.h"
#include "tarvo/duct/core/attr_items.h"

#include "kxcomn/data/route/route_connection_queries.h"

#include "host/db/object.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <string>

namespace tarvo::testing {

inline constexpr int kPipeKind = 1;
inline constexpr int kDuctKind = 2;

inline bool IsErased(host::ObjectId id)
{
    auto opened = host::OpenForRead<host::DbObject>(id, true);
    return !opened || opened->IsErased();
}

inline std::wstring Attribute(host::ObjectId id, const wchar_t* item)
{
    std::wstring value;
    DuctCore_GetAttrValue(id, item, value);
    return value;
}

// Whether one of the piece's first two connection points lies within 0.1 of the point.
inline bool EndsAt(host::ObjectId piece, const host::Point3d& point)
{
    host::Point3d a, b;
    if (GetPartEndPoints(piece, a, b) != 0)
        return false;
    return a.DistanceTo(point) < 0.1 || b.DistanceTo(point) < 0.1;
}

// Whether the part is a member of the group.
inline bool InGroup(host::ObjectId part, host::ObjectId group)
{
    host::ObjectIdList groups;
    (void)RuleComn_getOwnerGroupIDs(part, groups);
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

}  // namespace tarvo::testing

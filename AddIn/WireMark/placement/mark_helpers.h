// Small helpers the placement files share: a point moved along a direction, the number of a
// placed mark entity, the ByLayer colour.
#pragma once

#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cmath>

namespace wiremark {

inline constexpr int kByLayerColour = 256;

inline host::Point3d MovedAlong(const host::Point3d& p, double angleRad, double distance)
{
    return {p.x + distance * std::cos(angleRad), p.y + distance * std::sin(angleRad), p.z};
}

// Element 0 of the entity's KX_JOSU_INDEX record; -1 without one.
inline int MarkNumberOf(host::ObjectId entity)
{
    const std::optional<host::StringList> index = hostutil::XDataStrings(entity, L"KX_JOSU_INDEX");
    return index && !index->empty() ? host::WtoI(index->front()) : -1;
}

}  // namespace wiremark

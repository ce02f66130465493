/*
 * Wraps each point in a coded value of the host's 3D point type, duplicates included.
 */
#include "AddIn/KXIsoPipe/shared/point_list.h"

namespace kxisopipe {

host::CodedList PointsToCodedList(const std::vector<host::Point3d>& points)
{
    host::CodedList chain;
    chain.reserve(points.size());
    for (const host::Point3d& point : points)
        chain.push_back({host::rt::kPoint3d, point});
    return chain;
}

}  // namespace kxisopipe

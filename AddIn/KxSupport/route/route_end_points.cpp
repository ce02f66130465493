/*
 * Finds the ends of a route piece from the point entities on the connection layer of its block.
 * The reference gives the block and the insertion point, the block's entities are scanned in the
 * order the record lists them, and the points found are moved into drawing coordinates. Both
 * outputs stay untouched when the answer is false.
 */
#include "AddIn/KxSupport/route/route_end_points.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <vector>

namespace kxsupport {

namespace {

constexpr wchar_t kConnectLayer[] = L"_KX_CONNECT";

}  // namespace

bool RouteEndPoints(host::ObjectId piece, host::Point3d& a, host::Point3d& b)
{
    host::ObjectId block;
    host::Point3d insertion;
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return false;
        block = reference->BlockRecordId();
        insertion = reference->Position();
    }
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return false;
    std::vector<host::Point3d> points;
    for (host::ObjectId id : record->EntityIds()) {
        auto point = host::OpenForRead<host::PointEntity>(id);
        if (point && point->Layer() == kConnectLayer)
            points.push_back(point->Position());
        // The entity order decides which end becomes a, and VerticalCorners centres its outline on
        // that one.
        if (points.size() == 2)
            break;
    }
    if (points.empty())
        return false;
    const host::Point3d& first = points.front();
    const host::Point3d& second = points.size() > 1 ? points[1] : points.front();
    // A block point (0, 1000, 0) with the insertion at (50, 0, 0) becomes (50, 1000, 0), even when
    // the reference is turned.
    a = {first.x + insertion.x, first.y + insertion.y, first.z + insertion.z};
    b = {second.x + insertion.x, second.y + insertion.y, second.z + insertion.z};
    return true;
}

}  // namespace kxsupport

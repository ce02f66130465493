// The equipment's outline and connection line for the refrigerant pattern.
#include "tarvo/addin/autoroute/equipment_shape.h"

#include "tarvo/addin/autoroute/route_geometry.h"

#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::addin::autoroute {
namespace {

// Reads two things from an equipment's block reference: a rectangle around its body that follows
// its rotation, and the direction of a body line running through a given point. Both come out in
// the drawing's coordinates, so the connection patterns can compare them directly with the route.
// Failure is reported as an empty list or no value, and the two results do not depend on each
// other.
constexpr double kOnLineTolerance = 0.1;

// The suite's mark layers: a line on one of them is no line of the equipment's body.
bool OnMarkLayer(const std::wstring& layer)
{
    for (const std::wstring* mark :
         {&KXHIDE_LAYER, &KXCONECT_LAYER, &KXLENGTH_LAYER, &KXBASIS_LAYER, &KXSERVICESPACE_LAYER,
          &KXSNAP_LAYER, &KXSUBHIDE_LAYER, &KXCENTERLINE_LAYER, &KXMAINTE_LAYER, &KXOTHERS_LAYER,
          &KXANNOSIZE_LAYER, &KXANNOFL_LAYER, &KXARRANGE_LAYER, &KXANNOVARIOUS_LAYER})
        if (host::EqualCaseless(layer, *mark))
            return true;
    return false;
}

// Whether point lies on the segment a-b in plan within the tolerance.
bool OnSegment(const host::Point3d& a, const host::Point3d& b, const host::Point3d& point)
{
    // The division by the squared length needs two distinct ends; FindBlockLineAngleAt rules out
    // shorter lines before it calls this.
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = ((point.x - a.x) * dx + (point.y - a.y) * dy) / lengthSquared;
    // Clamping measures a point beyond an end to that end, so the tolerance reaches slightly past
    // it: for a line from (0,0) to (10,0), the point (10.05,0) gives t = 1.005, clamped to 1, and
    // lies 0.05 away, which counts as on it.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.x + t * dx - point.x, a.y + t * dy - point.y) <= kOnLineTolerance;
}

}  // namespace

std::vector<host::Point3d> GetBlockOutline(host::ObjectId equipment)
{
    auto reference = host::OpenForRead<host::BlockReference>(equipment);
    if (!reference)
        return {};
    // Measuring unturned keeps the box tight to the body. A 1000 x 500 block turned by 45 degrees
    // would otherwise get an upright box of about 1061 x 1061.
    const double rotation = reference->RotationRad();
    const host::Point3d at = reference->Position();
    // The extents the reference would have unturned: its members under the inverse turn.
    const host::Matrix3d unturn = host::Matrix3d::Rotation(-rotation, host::Vector3d(0, 0, 1), at);
    host::Extents3d extents;
    (void)KxComn_getBlockRefGeomExtents(&*reference, extents, unturn, 0);
    if (!extents.IsValid())
        return {};
    const host::Point3d& low = extents.Min();
    const host::Point3d& high = extents.Max();
    const host::Matrix3d turn = host::Matrix3d::Rotation(rotation, host::Vector3d(0, 0, 1), at);
    std::vector<host::Point3d> corners;
    // The corners run round the rectangle, so each one and the next, with the last joined to the
    // first, form an edge. The outline crossings in the patterns rely on this order.
    for (const host::Point3d& corner :
         {host::Point3d(low.x, low.y, 0), host::Point3d(low.x, high.y, 0),
          host::Point3d(high.x, high.y, 0), host::Point3d(high.x, low.y, 0)}) {
        host::Point3d turned = turn * corner;
        turned.z = 0;
        corners.push_back(turned);
    }
    return corners;
}

std::optional<double> FindBlockLineAngleAt(host::ObjectId equipment, const host::Point3d& point)
{
    // Only the transform and the member ids leave the inner scope, so the reference and its block
    // record are no longer held when the members are opened.
    host::Matrix3d transform;
    host::ObjectIdList members;
    {
        auto reference = host::OpenForRead<host::BlockReference>(equipment);
        if (!reference)
            return std::nullopt;
        transform = reference->BlockTransform();
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return std::nullopt;
        members = block->EntityIds();
    }
    for (const host::ObjectId id : members) {
        auto line = host::OpenForRead<host::Line>(id);
        if (!line || OnMarkLayer(line->Layer()))
            continue;
        // Members are stored in the block's own coordinates; the transform brings them to where
        // the reference stands, where point is given.
        const host::Point3d start = transform * line->Start();
        const host::Point3d end = transform * line->End();
        // The length is tested first because OnSegment divides by it. It is taken in plan after
        // the transform, so a vertical line is skipped as well.
        if (std::hypot(end.x - start.x, end.y - start.y) <= kOnLineTolerance ||
            !OnSegment(start, end, point))
            continue;
        // atan2 gives -180 to 180, and negative angles move up a full turn: a line pointing
        // straight down gives -90, returned as 270.
        double degrees = std::atan2(end.y - start.y, end.x - start.x) * 180.0 / std::numbers::pi;
        if (degrees < 0)
            degrees += 360.0;
        return degrees;
    }
    return std::nullopt;
}

}  // namespace tarvo::addin::autoroute

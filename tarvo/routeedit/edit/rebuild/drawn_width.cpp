// The width a route piece is drawn at, read from its side lines.
#include "tarvo/routeedit/edit/rebuild/drawn_width.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvo::routeedit {

// Measures how wide a route piece is drawn from the lines in its own block. GetPartDrawnWidth
// takes the first two connection points as the axis, moves the lines that pass IsSideLine into
// drawing coordinates and hands them to SpreadAcrossAxis, which returns the distance between the
// outermost parallel ones. A part that cannot be read gives 0 just as a single-line piece does, so
// a caller cannot tell the two apart.
bool IsSideLine(const host::Line& line)
{
    for (const std::wstring* other :
         {&KXPRIMARY_LAYER, &KXCENTERLINE_LAYER, &KXHIDE_LAYER, &KXSHELTER_LAYER, &KXRTSIGN_LAYER,
          &KXANNO_LAYER, &KXSLENDER_LAYER, &KXHIDEMARK_LAYER})
        if (host::EqualCaseless(line.Layer(), *other))
            return false;
    return !hostutil::HasXData(line, KXHIDEMARK_LAYER);
}

double SpreadAcrossAxis(const std::vector<AxisSegment>& segments, const host::Point3d& c1,
                        const host::Point3d& c2)
{
    const double ax = c2.x - c1.x, ay = c2.y - c1.y;
    const double length = std::hypot(ax, ay);
    if (length == 0.0)
        return 0.0;
    std::optional<double> low, high;
    for (const auto& [s, t] : segments) {
        // The floor keeps a zero-length segment from dividing by zero; such a segment passes as
        // parallel.
        const double along = std::max(std::hypot(t.x - s.x, t.y - s.y), 1e-12);
        if (std::fabs(((t.x - s.x) * ay - (t.y - s.y) * ax) / (length * along)) > 1e-6)
            continue;
        // The offset is signed, so sides on either side of the axis add up: lines at y 54 and y
        // -54 along a horizontal axis give -54 and 54, a spread of 108. One line alone gives 0
        // wherever it lies.
        const double offset = ((s.x - c1.x) * ay - (s.y - c1.y) * ax) / length;
        low = low ? std::min(*low, offset) : offset;
        high = high ? std::max(*high, offset) : offset;
    }
    return low ? *high - *low : 0.0;
}

}  // namespace tarvo::routeedit

double GetPartDrawnWidth(host::ObjectId part)
{
    using namespace tarvo::routeedit;
    std::vector<host::Point3d> axis;
    GetRouteConnectPoints(part, axis);
    if (axis.size() < 2)
        return 0.0;
    host::Matrix3d transform;
    host::ObjectIdList members;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return 0.0;
        transform = reference->BlockTransform();
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return 0.0;
        members = block->EntityIds();
    }
    std::vector<AxisSegment> sides;
    for (const host::ObjectId id : members) {
        auto line = host::OpenForRead<host::Line>(id);
        if (!line || !IsSideLine(*line))
            continue;
        sides.emplace_back(transform * line->Start(), transform * line->End());
    }
    return SpreadAcrossAxis(sides, axis[0], axis[1]);
}

// The four-point outline of a route piece.
#include "tarvo/routeedit/edit/rebuild/part_outline_quad.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/rebuild/hide_mark_reads.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <cmath>
#include <utility>

int BuildPartOutlineQuad(host::ObjectId part, std::vector<host::Point3d>& points)
{
    // Emptied before the checks, so each return of 0 leaves no points behind.
    points.clear();
    host::StringList link;
    if (hostutil::ReadXDataStrings(part, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found)
        return 0;
    const bool doubleLine = DuctCore_GetLinkRecordFlag(link) != 0;
    const std::vector<host::Point3d> lengths = tarvo::MarksOn(part, KXLENGTH_LAYER);
    const std::vector<host::Point3d> connections = tarvo::MarksOn(part, KXCONECT_LAYER);
    // The length points are only counted; the corners come from the connection points alone.
    if (lengths.size() < 2 || connections.size() < 2)
        return 0;
    host::Point3d s = connections[0], t = connections[1];
    if (auto reference = host::OpenForRead<host::BlockReference>(part)) {
        const host::Point3d at = reference->Position();
        // On equal distances, or when the reference does not open, the connection points keep
        // their stored order.
        if (t.DistanceTo(at) < s.DistanceTo(at))
            std::swap(s, t);
    }
    if (!doubleLine) {
        // The quad has no width: it runs out along the axis and back.
        points = {s, t, t, s};
        return static_cast<int>(points.size());
    }
    const double a = std::atan2(t.y - s.y, t.x - s.x);
    const host::Vector3d n(-std::sin(a), std::cos(a), 0.0);
    // n has length 1, so the quad starts 2 wide before it is widened: S (0,0) and T (1000,0) give
    // (0,1), (1000,1), (1000,-1), (0,-1).
    points = {s + n, t + n, t - n, s - n};
    WidenQuadOutlines(points, GetHideOutlineWidth(part), 0.0);
    return static_cast<int>(points.size());
}

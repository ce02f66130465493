// The crossing of a straight piece's axis with the axis of the hopper symbol it joins.
#include "tarvo/duct/route/route_hopper.h"

#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/route/route_commit_steps.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Finds where a piece's axis meets a hopper's axis in plan and moves the caller's point there. The
// last committed step and its predecessor in the route list form the pair, and the mode says which
// of them is the piece. Both axes are then read from the drawing and intersected as endless lines.
// Any failed check returns -1 before the point is written.
constexpr int kHopperPieceKind = 1;
constexpr int kHopperSymbolKind = 10;
constexpr double kHopperParallel = 1e-9;

struct HopperAxis {
    host::Point3d from;
    host::Point3d to;
};

// The crossing of the two lines in the plan; none when they are parallel.
std::optional<host::Point3d> HopperCrossing(const HopperAxis& a, const HopperAxis& b)
{
    const double ax = a.to.x - a.from.x, ay = a.to.y - a.from.y;
    const double bx = b.to.x - b.from.x, by = b.to.y - b.from.y;
    const double cross = ax * by - ay * bx;
    const double scale = std::hypot(ax, ay) * std::hypot(bx, by);
    // cross / scale is the sine of the angle between the axes, so the tolerance does not depend on
    // their lengths. A zero-length axis has no direction and is refused too.
    if (scale == 0.0 || std::fabs(cross) <= kHopperParallel * scale)
        return std::nullopt;
    // t is the fraction along a, and it is not clamped, so the crossing may lie beyond either
    // axis's ends. With a from (0,0) to (10,0) and b from (4,-5) to (4,5), cross is 100 and t is
    // 40/100 = 0.4, giving (4,0).
    const double t = ((b.from.x - a.from.x) * by - (b.from.y - a.from.y) * bx) / cross;
    // Height comes from the start of a, the piece's axis; the hopper's z plays no part.
    return host::Point3d{a.from.x + t * ax, a.from.y + t * ay, a.from.z};
}

std::optional<HopperAxis> PieceAxisOf(host::ObjectId piece)
{
    HopperAxis axis;
    if (RuleComn_rootPoint(piece, axis.from, axis.to, false) != 0)
        return std::nullopt;
    return axis;
}

// A hopper's axis runs through its two connection points.
std::optional<HopperAxis> HopperAxisOf(host::ObjectId hopper)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(hopper, points, KXCONECT_LAYER.c_str(), nullptr);
    // Only exactly two points define one line, so any other count gives no axis.
    if (points.size() != 2)
        return std::nullopt;
    return HopperAxis{points[0], points[1]};
}

}  // namespace

int tarvo::duct::AdjustPointAtHopper(int mode, const host::ObjectIdList& steps,
                                     const host::ObjectIdList& routeObjects,
                                     host::Point3d& point)
{
    // Other modes must stop here, because the choice below treats everything except 2 as mode 1.
    if ((mode != 1 && mode != 2) || steps.empty())
        return -1;
    // The part placed last and the route object it was joined to, the route's start included.
    const host::ObjectId last = steps.back();
    const auto at = std::find(routeObjects.begin(), routeObjects.end(), last);
    // The first list entry has no predecessor, so reading at - 1 would be invalid.
    if (at == routeObjects.end() || at == routeObjects.begin())
        return -1;
    const host::ObjectId before = *(at - 1);
    const host::ObjectId piece = mode == 2 ? last : before;
    const host::ObjectId hopper = mode == 2 ? before : last;
    if (DuctCore_GetPartKind(piece) != kHopperPieceKind ||
        DuctCore_GetPartKindDetail(hopper) != kHopperSymbolKind)
        return -1;
    const auto pieceAxis = PieceAxisOf(piece);
    const auto hopperAxis = HopperAxisOf(hopper);
    if (!pieceAxis || !hopperAxis)
        return -1;
    const auto crossing = HopperCrossing(*pieceAxis, *hopperAxis);
    if (!crossing)
        return -1;
    point = *crossing;
    return 0;
}

int DuctCore_AdjustPointAtHopper(int mode, tarvo::duct::DuctPaletteModel* palette,
                                 host::Point3d& point)
{
    if (palette == nullptr)
        return -1;
    return tarvo::duct::AdjustPointAtHopper(mode, tarvo::duct::CommittedParts(*palette),
                                            palette->m_routePieceIds, point);
}

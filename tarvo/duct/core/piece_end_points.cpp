// The corner point and the far end of a drag from a straight route piece.
#include "tarvo/duct/core/piece_end_points.h"

#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/db/ids.h"

#include "host/geom/point_vector.h"

#include <cstddef>

namespace {

// Finds where a drag's cursor projects onto a piece's line, and picks one end of a piece. The pick
// goes by connections when the duct palette holds route pieces and by the two distances otherwise;
// DuctCore_GetPieceFarEnd only forwards to that choice.
constexpr double kAcrossLength = 100.0;  // length of the construction line through the cursor
constexpr double kQuarterTurnDeg = 90.0;

}  // namespace

int DuctCore_GetCornerIntersection(host::Point3d& result, const dragdata* drag,
                                   const host::Point3d& a, const host::Point3d& b)
{
    if (drag == nullptr)
        return -1;
    const host::Point3d cursor = drag->point;
    // With a (0,0), b (10,0) and the cursor at (4,3), the direction from b to a is 180, so across
    // lies at 270 degrees, at (4,-97), and the crossing is (4,0).
    const double acrossDeg = KXComn_AngleAptitude(RootComn_Get2PointAngle(a, b) + kQuarterTurnDeg);
    host::Point3d across;
    RootComn_PointRotation4(cursor, kAcrossLength, acrossDeg, across);
    host::Point3d crossing;
    result =
        RootComn_IntersectionLineAndLine(a, b, cursor, across, crossing) == 0 ? crossing : cursor;
    return 0;
}

void DuctCore_GetPieceFarEnd(host::ObjectId piece, const host::Point3d& first,
                             const host::Point3d& second, double firstDistance,
                             double secondDistance, host::Point3d& farEnd)
{
    // The same choice the fitting length estimate makes of the end a route continues from.
    DuctCore_ChooseConnectedEnd(piece, first, second, firstDistance, secondDistance, farEnd);
}

void DuctCore_ChooseConnectedEnd(host::ObjectId piece, const host::Point3d& endA,
                                 const host::Point3d& endB, double x, double y, host::Point3d& out)
{
    const tarvo::duct::DuctPaletteModel* palette = tarvo::duct::CurrentDuctPalette();
    if (palette == nullptr || palette->m_routePieceIds.empty()) {
        // Equal distances give endB; x 30 and y 20 give endA.
        out = x > y ? endA : endB;
        return;
    }
    const host::ObjectIdList& pieces = palette->m_routePieceIds;
    // The last picked piece alone decides the group; the others matter only when it has none.
    const host::ObjectId group = RuleComn_getGroupID(pieces.back(), 2);
    const auto connectedAt = [&](const host::Point3d& end) {
        // A fresh list for each end keeps the two counts apart; the list's size is used, not
        // count.
        host::ObjectIdList found;
        int count = 0;
        if (group.IsNull())
            (void)RootComn_GetConnectBlock7(pieces, piece, end, found, &count, 2, 2);
        else
            (void)RootComn_GetConnectBlock5(group, piece, end, found, &count, 2, 2);
        return found.size();
    };
    const std::size_t atA = connectedAt(endA);
    const std::size_t atB = connectedAt(endB);
    // Parts at both ends give endA whatever the distances. With none at either end the distances
    // decide: x 20 and y 30 give endB, x 30 and y 20 give endA.
    out = atA == 0 && (atB > 0 || x <= y) ? endB : endA;
}

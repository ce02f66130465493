// The straight pieces adjoining a fitting.
#include "tarvo/duct/rework/adjoining_pieces.h"

#include "tarvo/duct/rework/connect_filters.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"

#include "host/geom/point_vector.h"

#include <algorithm>
#include <vector>

namespace {

host::ObjectIdList PiecesAt(const host::ObjectIdList& candidates, host::ObjectId fitting,
                            const host::Point3d& point)
{
    // The search's return value is not used: an empty list is the only sign of no match, and it is
    // what sends the caller to the secondary candidates.
    host::ObjectIdList found;
    (void)RootComn_GetConnectBlock7(candidates, fitting, point, found, nullptr,
                                    tarvo::duct::kStraightPieceClass, tarvo::duct::kDuctRouteKind);
    return found;
}

}  // namespace

void DuctCore_CollectAdjoiningPieces(const host::ObjectIdList& fittings,
                                     const host::ObjectIdList& primary,
                                     const host::ObjectIdList& secondary, host::ObjectIdList& out)
{
    if (fittings.empty())
        return;
    // Further fittings in the list are ignored.
    host::ObjectId fitting = fittings.front();
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(fitting, points, KXCONECT_LAYER.c_str(), nullptr);
    for (const host::Point3d& point : points) {
        // The choice of list is made afresh for each point. If the first point has a piece in
        // primary and the second has none, secondary is searched for the second point alone.
        host::ObjectIdList found = PiecesAt(primary, fitting, point);
        if (found.empty())
            found = PiecesAt(secondary, fitting, point);
        for (const host::ObjectId piece : found) {
            // out is not cleared, so this test also covers ids the caller put there, besides a
            // piece met at two points.
            if (std::find(out.begin(), out.end(), piece) == out.end())
                out.push_back(piece);
        }
    }
}

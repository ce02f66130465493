// The route core's undo-side services.
#include "tarvo/flexduct/kduct/flex_route_forms.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/flex_route_values.h"

#include <cstddef>
#include <vector>

namespace {

constexpr int kUndoFormsPieceKind = 1;
constexpr int kUndoFormsHopperKind = 10;

}  // namespace

void KDuctCore_ProjectUndoPoint(int n, const CKDuctView& palette, host::Point3d& point)
{
    const host::ObjectIdList& undo = palette.m_undoIds;
    // The hopper n places from the end, and the piece just before it.
    if (n < 1 || static_cast<std::size_t>(n) >= undo.size())
        return;
    const std::size_t hopperAt = undo.size() - static_cast<std::size_t>(n);
    if (KDuctCore_GetPartKind(undo[hopperAt]) != kUndoFormsHopperKind ||
        KDuctCore_GetPartKind(undo[hopperAt - 1]) != kUndoFormsPieceKind)
        return;
    host::ObjectId piece = undo[hopperAt - 1];
    std::vector<host::Point3d> ends;
    (void)KxComn_GetConnectPoint(piece, ends, KXCONECT_LAYER.c_str(), nullptr);
    if (ends.size() < 2)
        return;
    // The foot of the perpendicular from the point on the piece's line, in plan (z kept).
    const double dx = ends[1].x - ends[0].x;
    const double dy = ends[1].y - ends[0].y;
    const double lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0.0)
        return;
    const double along = ((point.x - ends[0].x) * dx + (point.y - ends[0].y) * dy) / lengthSquared;
    point.x = ends[0].x + along * dx;
    point.y = ends[0].y + along * dy;
}

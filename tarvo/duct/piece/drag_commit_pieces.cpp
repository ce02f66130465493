// The route piece operations of the duct route drag and the route commit.
#include "tarvo/duct/piece/drag_commit_pieces.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/state/duct_palette_take_overs.h"

#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <vector>

// A namespace of this file's own, so that its helpers meet no other file's in a unity batch.
namespace tarvo::duct::drag_commit_pieces {

constexpr int kChangedKind = 2;  // the 3D view replaces the old model

std::vector<host::Point3d> ConnectPoints(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// The new line of the piece with connection points a0, a1 towards the last part (connection
// points b0, b1, insertion point g): it keeps the piece's end away from the part and runs to the
// part's connection point that faces the piece's first end.
host::Line LineToLastPart(const host::Point3d& a0, const host::Point3d& a1, const host::Point3d& b0,
                          const host::Point3d& b1, const host::Point3d& g)
{
    const host::Point3d& facing = a0.DistanceTo(b0) <= a0.DistanceTo(b1) ? b0 : b1;
    if (a0.DistanceTo(g) <= a1.DistanceTo(g))
        return host::Line(facing, a1);
    return host::Line(a0, facing);
}

}  // namespace tarvo::duct::drag_commit_pieces

namespace tarvo::duct {

bool RebuildPieceToLastPart(RouteLineMaker maker, int index, host::ObjectIdList& route)
{
    namespace here = drag_commit_pieces;
    if (maker == nullptr || index < 0 || static_cast<std::size_t>(index) >= route.size())
        return false;
    const host::ObjectId piece = route[static_cast<std::size_t>(index)];
    const std::vector<host::Point3d> pieceEnds = here::ConnectPoints(piece);
    const std::vector<host::Point3d> partEnds = here::ConnectPoints(route.back());
    host::Point3d partPosition;
    if (pieceEnds.size() < 2 || partEnds.size() < 2 ||
        DuctCore_GetIdPosition(route.back(), partPosition) != 0)
        return false;
    host::Line line =
        here::LineToLastPart(pieceEnds[0], pieceEnds[1], partEnds[0], partEnds[1], partPosition);
    host::ObjectId rebuilt;
    double length = 0.0;
    if (maker(piece, &line, line.End(), line.Start(), &rebuilt, &length) != 0 || rebuilt.IsNull())
        return false;
    // The maker never erases the old piece: the caller does, once the new one stands.
    (void)RuleComn_eraseAll(piece);
    route[static_cast<std::size_t>(index)] = rebuilt;
    DuctCore_Draw3DInPlan(rebuilt, here::kChangedKind, 1);
    return true;
}

}  // namespace tarvo::duct

void DuctCore_RebuildPieceToLastPart(int index, host::ObjectIdList& route)
{
    (void)tarvo::duct::RebuildPieceToLastPart(&DuctCore_RebuildPieceAlongLine, index, route);
}

int DuctCore_TakeOverPickedPiece(host::ObjectId piece, tarvo::duct::DuctPaletteModel* palette)
{
    (void)DuctCore_LoadPaletteFromPiece(piece, palette, 0, nullptr);
    KxceComn_SetCurrentFromRoute(piece);
    return 0;
}

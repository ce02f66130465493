// Rebuilds of one route piece by route kind.
#include "tarvo/routeedit/route_replace.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/pipe/common/pipe_replace.h"
#include "tarvo/rack/rack_builder.h"

#include <vector>

namespace {
// Route builders this file stands in for until their engines are in the suite.
const tarvo::StandInDeclaration kDuctRootReplaceBlockStandIn{
    tarvo::StandInKind::Recorder, "duct_rootReplaceBlock", tarvo::owner::kRouteEditAccept};
const tarvo::StandInDeclaration kWiringRootReplaceBlockStandIn{
    tarvo::StandInKind::Recorder, "wiring_rootReplaceBlock", tarvo::owner::kWiringDrawing};
const tarvo::StandInDeclaration kRebuildRoutePartStandIn{
    tarvo::StandInKind::Recorder, "RebuildRoutePart", tarvo::owner::kRouteEditAccept};

}  // namespace

int duct_rootReplaceBlock(host::ObjectId piece, const host::Point3d& start,
                          const host::Point3d& end, const host::Point3d& length1,
                          const host::Point3d& length2)
{
    tarvo::pipe::RecordRouteBuilderCall(kDuctRootReplaceBlockStandIn,
                                        {{}, piece, start, end, length1, length2});
    return 0;
}

int wiring_rootReplaceBlock(host::ObjectId piece, const host::Point3d& start,
                            const host::Point3d& end, const host::Point3d& length1,
                            const host::Point3d& length2)
{
    tarvo::pipe::RecordRouteBuilderCall(kWiringRootReplaceBlockStandIn,
                                        {{}, piece, start, end, length1, length2});
    return 0;
}

int crack_rootReplaceBlock(host::ObjectId piece, const host::Point3d& start,
                           const host::Point3d& end, const host::Point3d& length1,
                           const host::Point3d& length2)
{
    return tarvo::rack::BuildRackPiece(piece, start, end, length1, length2);
}

int RebuildRoutePart(host::ObjectId part)
{
    host::ObjectId id = part;
    std::vector<host::Point3d> connections;
    std::vector<host::Point3d> lengths;
    (void)KxComn_GetConnectPoint(id, connections, KXCONECT_LAYER.c_str(), nullptr);
    (void)KxComn_GetConnectPoint(id, lengths, KXLENGTH_LAYER.c_str(), nullptr);
    const auto at = [](const std::vector<host::Point3d>& points, std::size_t i) {
        return i < points.size() ? points[i] : host::Point3d{};
    };
    tarvo::pipe::RecordRouteBuilderCall(
        kRebuildRoutePartStandIn,
        {{}, part, at(connections, 0), at(connections, 1), at(lengths, 0), at(lengths, 1)});
    return 0;
}

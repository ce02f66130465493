// The start of a duct route drag on a picked straight route piece.
#include "tarvo/duct/drag/start_from_piece.h"

#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/piece_end_points.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::duct {
namespace {

constexpr int kDuctRoutes = 2;
constexpr int kAllPartClasses = 0;
constexpr int kContinuation = 0;  // preview situations of the route preview
constexpr int kBranch = 1;

struct PickedPieceEnds {
    host::Point3d first;
    host::Point3d second;
};

// The drag's start values of the piece, read again by the update handlers and the commit.
void RecordStartValues(host::ObjectId piece)
{
    DuctEngineState& engine = DuctEngine();
    engine.branchQuantity1 = engine.branchQuantity2 = 0.0;
    engine.dragState.startFromPiece = 1;
    DuctCore_GetHeight(piece, engine.dragState.startHeight);
    DuctCore_GetElevation(piece, engine.routeElevation.elevation);
    engine.routeElevation.floorName = DuctCore_GetValueAttID(piece, L"SFLN");
}

// The branch-source sizes of the fitting code: S100 in the customer variant, else with
// QUANTITYWIND the route's first size (the width of a rectangular duct, the diameter of a round
// one). The route's part table is kept for the fitting code on the way.
void TakeRouteSizes(host::ObjectId piece)
{
    int shape = 0;
    double width = 0.0, height = 0.0, diameter = 0.0, level = 0.0;
    const bool read = DuctCore_GetRouteShapeSize(piece, shape, width, height, diameter, level) == 0;
    if (read)
        (void)DuctCore_ReadPartTable(piece, shape, width, height, diameter, level);
    DuctEngineState& engine = DuctEngine();
    const DuctOptionSwitches& options = DuctOptions();
    if (options.rvmEngineVariant) {
        engine.branchQuantity1 = engine.branchQuantity2 = DuctCore_GetAttrReal(piece, L"S100");
    } else if (options.quantityWind && read) {
        engine.branchQuantity1 = engine.branchQuantity2 = shape == 1 ? width : diameter;
    }
}

const host::Point3d& NearerEnd(const PickedPieceEnds& ends, const host::Point3d& point)
{
    return ends.second.DistanceTo(point) < ends.first.DistanceTo(point) ? ends.second : ends.first;
}

// The end of the piece whose distance to the nearest connection point of member is larger.
const host::Point3d& EndAwayFrom(const PickedPieceEnds& ends, host::ObjectId member)
{
    const auto distanceTo = [&](const host::Point3d& end) {
        host::Point3d nearest;
        double distance = 0.0;
        (void)RootComn_GetNearConnectPoint(member, end, nearest, distance);
        return distance;
    };
    return distanceTo(ends.second) > distanceTo(ends.first) ? ends.second : ends.first;
}

bool ConnectedAt(host::ObjectId group, host::ObjectId piece, const host::Point3d& end)
{
    host::ObjectIdList found;
    int count = 0;
    (void)RootComn_GetConnectBlock5(group, piece, end, found, &count, kAllPartClasses,
                                    kDuctRoutes);
    return !found.empty();
}

// Where a grouped piece starts the drag and which preview it gets; start holds the foot on entry.
int ChooseGroupedStart(int allowEndStart, host::ObjectId group, host::ObjectId piece,
                       const PickedPieceEnds& ends, host::Point3d& start, host::Point3d& picked)
{
    host::ObjectIdList members;
    int count = 0;
    const bool found = RootComn_GetConnectBlock3(group, piece, members, &count, kAllPartClasses,
                                                 kDuctRoutes) == 0;
    if ((!found || members.size() < 2) && allowEndStart != 0) {
        if (!found || members.empty())
            start = picked = NearerEnd(ends, start);
        else
            start = EndAwayFrom(ends, members.front());
        return kContinuation;
    }
    const bool atFirst = ConnectedAt(group, piece, ends.first);
    const bool atSecond = ConnectedAt(group, piece, ends.second);
    if ((atFirst && atSecond) || allowEndStart == 0)
        return kBranch;
    if (atFirst)
        start = ends.second;
    else if (atSecond)
        start = ends.first;
    else
        start = NearerEnd(ends, start);  // touched only away from its ends: start as if alone
    return kContinuation;
}

}  // namespace
}  // namespace tarvo::duct

void DuctCore_StartDragFromPiece(int allowEndStart, dragdata* record, host::Point3d& startPoint,
                                 CDrag* drag, tarvo::duct::DuctPaletteModel* palette,
                                 host::Point3d& pickedPoint, const host::Point3d& secondPoint)
{
    using namespace tarvo::duct;
    if (record == nullptr || record->locate.ids.empty())
        return;
    host::ObjectId piece = record->locate.ids.front();
    RecordStartValues(piece);

    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(piece, points, KXCONECT_LAYER.c_str(), nullptr);
    if (points.size() < 2)
        return;
    const PickedPieceEnds ends{points[0], points[1]};
    host::Point3d foot;
    (void)DuctCore_GetCornerIntersection(foot, record, ends.first, ends.second);
    startPoint = pickedPoint = foot;
    int routeKind = -1;
    (void)RootComn_GetBlockRootKind(piece, routeKind);
    if (routeKind != kDuctRoutes)
        return;

    int situation = kContinuation;
    const host::ObjectId group = RuleComn_getGroupID(piece, kDuctRoutes);
    if (group.IsNull()) {
        startPoint = pickedPoint = NearerEnd(ends, foot);
    } else {
        TakeRouteSizes(piece);
        situation = ChooseGroupedStart(allowEndStart, group, piece, ends, startPoint, pickedPoint);
    }
    (void)DuctCore_DrawRoutePreview(situation, drag, startPoint, ends.first, ends.second,
                                    pickedPoint, secondPoint, palette);
}

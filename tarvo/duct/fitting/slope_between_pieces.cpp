// The slope setter of a piece between two pieces, in the linked plan.
#include "tarvo/duct/fitting/slope_between_pieces.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/piece_end_services.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/fitting/slope_texts.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/editor/document.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// Works on the objects of the linked plan, not on the ids handed in.
// DuctCore_SetSlopeFromNeighbours filters out pieces that run along an axis, picks the preceding
// route element and hands over to DuctCore_SetSlopeBetweenPieces. That one maps three ids to plan
// objects, reads positions and levels, and runs its checks before the first write. Then it writes
// the slope texts, reshapes the piece, writes the texts again and queues the three objects for 3D.
constexpr int kChangedKind = 2;

std::optional<host::ObjectId> PlanObjectOf(host::ObjectId id, host::Document& plan)
{
    host::ObjectId linked;
    if (DuctCore_GetPlaneLinkPoint(id, plan, nullptr, &linked, nullptr, 0, 0) != 0 ||
        linked.IsNull())
        return std::nullopt;
    return linked;
}

bool HasTwoPointsOn(host::ObjectId id, const std::wstring& layer)
{
    // The return code is dropped because the vector starts empty, so the count alone decides.
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(id, points, layer.c_str(), nullptr);
    return points.size() >= 2;
}

void SetSlopeTexts(host::ObjectId piece, const tarvo::duct::SlopeTexts& texts)
{
    DuctCore_SetAttrValue(piece, L"S401", texts.s401);
    DuctCore_SetAttrValue(piece, L"S304", texts.s304);
    DuctCore_SetAttrValue(piece, L"S402", texts.s402);
}

// Queues the objects as changed for the 3D view of the document now current. The plan is
// already locked and current here: the document-locked queueing would switch once more, to the
// plan's section drawing, where nothing is queued.
void QueueChangedFor3D(const std::array<host::ObjectId, 3>& ids)
{
    // The calls with 1 and 0 bracket the loop; an early return between them would skip the closing
    // call.
    DuctCore_Suspend3DLinked(1);
    for (const host::ObjectId id : ids)
        DuctCore_Draw3DInPlan(id, kChangedKind, 1);
    DuctCore_Suspend3DLinked(0);
}

}  // namespace

int DuctCore_SetSlopeBetweenPieces(host::ObjectId x, host::ObjectId y, host::ObjectId z)
{
    // Has to live until the function returns: the ids below belong to the plan, and the scope
    // keeps that document locked and current.
    tarvo::PartnerDocumentScope plan;
    if (!plan.IsOpen())
        return -1;
    const std::optional<host::ObjectId> piece = PlanObjectOf(x, *plan.Partner());
    const std::optional<host::ObjectId> first = PlanObjectOf(y, *plan.Partner());
    const std::optional<host::ObjectId> second = PlanObjectOf(z, *plan.Partner());
    if (!piece || !first || !second)
        return -1;
    const host::Point3d pieceAt = RuleComn_getInsertPos(*piece);
    const host::Point3d firstAt = RuleComn_getInsertPos(*first);
    const host::Point3d secondAt = RuleComn_getInsertPos(*second);

    // With h 3000, l 2900 and insertion points 1000 apart, the texts are S401 2950, S304 1000 and
    // S402 0.1.
    const double h = DuctCore_GetLevelS401(*first);
    const double l = DuctCore_GetLevelS401(*second);
    const tarvo::duct::SlopeTexts texts =
        tarvo::duct::SlopeTextsBetween(h, l, firstAt.DistanceTo(secondAt));

    // Last check before the first write, so returning -1 from here still leaves the plan
    // unchanged.
    if (!HasTwoPointsOn(*piece, KXCONECT_LAYER) || !HasTwoPointsOn(*piece, KXLENGTH_LAYER))
        return -1;
    SetSlopeTexts(*piece, texts);
    // A neighbour without connection points is met at its insertion point.
    host::Point3d nearFirst = firstAt;
    host::ObjectId firstId = *first;
    host::Point3d from = pieceAt;
    (void)KxComn_GetNearConnectPoint(firstId, from, nearFirst, nullptr);
    // Only the end at the first neighbour uses a connection point; the slope length above was
    // measured between insertion points.
    DuctCore_ReshapePiece(*piece, nearFirst, secondAt, secondAt, firstAt);
    // The rebuild writes the piece's records anew; the slope texts go on again after it.
    SetSlopeTexts(*piece, texts);
    QueueChangedFor3D({*piece, *first, *second});
    return 0;
}

void DuctCore_SetSlopeFromNeighbours(host::ObjectId fitting, host::ObjectId other,
                                     const host::ObjectIdList& routeIds)
{
    if (routeIds.empty() || tarvo::ConnectPointsOf(fitting).size() < 2)
        return;
    double angleDeg = 0.0;
    if (GetPartAngleFromConnectPoints(fitting, angleDeg) != 0)
        return;
    // Rounding comes before the exact comparison below, so a direction of 89.9998 counts as 90 and
    // is skipped.
    angleDeg = KXComn_AngleAptitude(DuctCore_Round3(angleDeg));
    constexpr std::array<double, 5> kAxisDirections = {0.0, 90.0, 180.0, 270.0, 360.0};
    if (std::find(kAxisDirections.begin(), kAxisDirections.end(), angleDeg) !=
        kAxisDirections.end())
        return;
    const auto at = std::find(routeIds.begin(), routeIds.end(), fitting);
    // Stepping back with at - 1 is valid only for a found element past the start; the guard on an
    // empty route makes front() valid.
    const host::ObjectId before =
        at == routeIds.end() || at == routeIds.begin() ? routeIds.front() : *(at - 1);
    (void)DuctCore_SetSlopeBetweenPieces(fitting, before, other);
}

// The joins of the route continuation's accepted point and the continuation without one.
#include "tarvo/duct/route/route_join.h"

#include "tarvo/duct/route/route_commit.h"
#include "tarvo/duct/connect/height_join.h"
#include "tarvo/duct/route/route_continue_steps.h"
#include "tarvo/duct/route/route_join_equipment.h"
#include "tarvo/duct/route/route_join_fitting.h"
#include "tarvo/duct/route/route_join_merge.h"
#include "tarvo/duct/route/route_join_section_piece.h"
#include "tarvo/duct/route/route_join_services.h"
#include "tarvo/duct/route/route_join_straight.h"
#include "tarvo/duct/route/route_join_symbol.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/duct/core/support_heights.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/plane_link_ops.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/route_geometry.h"
#include "tarvo/duct/core/whole_degrees.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/linked/route_edit_queries.h"
#include "tarvo/duct/core/duct_palette_readouts.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/connect/linked_block_of_wiring.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tarvo::duct {
namespace {

// The last piece and the located piece run on one line.
bool InLine(host::ObjectId last, host::ObjectId located)
{
    if (DuctCore_GetPartKind(last) != 1)
        return false;
    const std::vector<host::Point3d> l = PartPointsOn(last);
    const std::vector<host::Point3d> k = PartPointsOn(located);
    if (l.size() != 2 || k.size() != 2)
        return false;
    const int a = HalfTurnDirectionDegrees(l[0], l[1]);
    if (!SamePoint(l[0], k[0], kContinuePointTolerance) &&
        HalfTurnDirectionDegrees(l[0], k[0]) != a)
        return false;
    return SamePoint(l[1], k[1], kContinuePointTolerance) ||
           HalfTurnDirectionDegrees(l[1], k[1]) == a;
}

bool FirstPartHasLinkKindZero(const host::ObjectIdList& pieces)
{
    return !pieces.empty() && LinkKindOfPart(pieces.front()) == 0;
}

void FillEvenConnectList(host::ObjectId first, host::ObjectId second)
{
    DuctEngine().route.EvenConnectObjects = {first, second};
}

double NumberAttribute(host::ObjectId part, const wchar_t* id)
{
    std::wstring value;
    KxceComn_GetAttValue(value, id, nullptr, part);
    return host::WtoF(value);
}

// The route is a part and the one straight piece drawn from it.
bool DrawnFromPartAlone(const host::ObjectIdList& pieces)
{
    return pieces.size() == 2 && DuctCore_GetPartKind(pieces[0]) != 1 &&
           DuctCore_GetPartKind(pieces[1]) == 1;
}

int JoinStraightPiece(ContinueCall& call, host::ObjectId located)
{
    DuctRouteState& route = DuctEngine().route;
    host::ObjectIdList& pieces = *call.pieces;
    const host::ObjectId last = pieces.empty() ? host::ObjectId::kNull : pieces.back();

    // A joint placed alone, drawn out by one piece onto a piece in line with both, goes into
    // that piece's route.
    if (pieces.size() == 2 && NumberAttribute(pieces[0], L"SOLT") == 1.0 &&
        DuctCore_GetPartKindDetail(pieces[1]) == 1 && DuctCore_GetPartKindDetail(located) == 1 &&
        DuctCore_IsStraightJoint(pieces[0], pieces[1], located) == 1 &&
        DuctCore_InsertJointOnRoute(call.drag, pieces, located) != 0)
        return 1;

    // A piece drawn from a part's port onto a piece at another height becomes a branch that
    // rises or drops to it; the drawn piece it replaces leaves the list.
    if (DrawnFromPartAlone(pieces) && DuctCore_JoinBranchAtHeight(call.drag, pieces, located)) {
        pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                                    [](host::ObjectId id) { return id.IsErased(); }),
                     pieces.end());
        return 1;
    }

    route.JoinedHeightSet = 1;
    route.JoinedHeight = NumberAttribute(located, L"S401");
    route.JoinedElevation = NumberAttribute(located, L"SELV");
    KxceComn_GetAttValue(route.JoinedFloor, L"SFLN", nullptr, located);
    const double locatedDepth = NumberAttribute(located, L"S122");
    if (DuctCore_IsRoundShape(last) == DuctCore_IsRoundShape(located)) {
        route.DepthChange = std::fabs(route.LastDepth - locatedDepth);
        route.RiseOffset = route.CurrentHeight - route.JoinedHeight -
                           (route.DepthChange != 0.0 ? route.DepthChange / 2.0 : 0.0);
    }
    route.UpperOffset = route.StartHeight - route.PieceDepth / 2.0 - route.JoinedHeight;
    route.LowerOffset = -(route.StartHeight - (route.JoinedHeight - route.PieceDepth / 2.0));

    if (InLine(last, located)) {
        call.palette->m_routeGroupIds.push_back(DuctCore_GetRouteGroup(located));
        host::ObjectId second = located;
        host::ObjectId main;
        route.LocatedObject = DuctCore_ChooseMainRoute(main, last, second);
    } else {
        route.OldBottomLevel = route.JoinedHeight;
        route.NewBottomLevel = route.CurrentHeight;
        route.OldTopLevel = locatedDepth + route.JoinedHeight;
        route.NewTopLevel = route.CurrentHeight + route.StartDepth;
        (void)PreviewStraightPieceJoin(call, last, located);
        // A rectangular piece standing upright in the section is committed turned on its side
        // as its plan counterpart lies; the flip holds for this commit only.
        const int savedFlip = route.SectionFlip;
        if (call.sectionDrawing) {
            const int flip = SectionFlipForPiece(located);
            if (flip >= 0)
                route.SectionFlip = flip;
        }
        JoinMergeInput merge;
        merge.before = last;
        merge.previewKind = route.JoinedPreviewKind;
        merge.lastRound = DuctCore_IsRoundShape(last) != 0;
        merge.locatedRound = DuctCore_IsRoundShape(located) != 0;
        merge.listed = pieces;
        merge.locatedDegrees = PieceLineDegrees(located);
        KxceComn_GetAttValue(merge.joinedLevel, L"S401", nullptr, located);
        KxceComn_GetAttValue(merge.joinedElevation, L"SELV", nullptr, located);
        route.JoinedObject = route.LocatedObject;
        route.LocatedObject = host::ObjectId::kNull;
        route.JoinCommit = 1;
        CommitRoute(call.drag, pieces, call.palette, {nullptr, false, true});
        route.SectionFlip = savedFlip;
        route.JoinCommit = 0;
        route.RouteEndJoin = 0;
        route.SizeDiffers = 0;
        route.OffsetStartActive = 0;
        route.OffsetStartDistance = 0.0;
        const host::ObjectId merged = MergeJoinedRoute(call, merge);
        CarrySectionMerge(call, merge, merged);
    }

    int result = 1;
    host::ObjectId wiringBlock;
    if (!route.LocatedObject.IsNull() &&
        FindLinkedBlockOfWiring(route.LocatedObject, wiringBlock)) {
        FillEvenConnectList(wiringBlock, route.LocatedObject);
        result = 4;
    } else if (FirstPartHasLinkKindZero(pieces) && call.piecesAtEntry == 2 &&
               pieces.size() == 4) {
        FillEvenConnectList(pieces[0], pieces[1]);
        result = 4;
    }
    if (route.SectionStart == 0)
        (void)ApiComn_sendCommand(L"KX_DUCT_RECONST", true, true, false);
    return result;
}

// The last straight piece of the route is re-joined to part: it ends at part's connection point.
void JoinLastStraightPieceTo(const host::ObjectIdList& pieces, host::ObjectId part)
{
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
        if (DuctCore_GetPartKind(*it) == 1) {
            DuctCore_JoinPartToRoute(part, *it);
            return;
        }
}

int JoinLevelSymbol(ContinueCall& call, host::ObjectId symbol)
{
    const int detail = DuctCore_GetPartKindDetail(symbol);
    if (detail == 5) {
        (void)JoinPlainLevelSymbol(call, symbol);
    } else if (detail == 51 || detail == 52) {
        JoinLastStraightPieceTo(*call.pieces, symbol);
        if (call.sectionDrawing)
            SetJoinedFittingHeights(symbol, *call.pieces);
    }
    return 1;
}

int JoinFitting(ContinueCall& call, host::ObjectId fitting)
{
    if (!call.pieces->empty())
        DuctCore_MergeRouteGroups(call.pieces->back(), fitting);
    JoinLastStraightPieceTo(*call.pieces, fitting);
    if (call.sectionDrawing && !call.pieces->empty()) {
        // In a section the fitting takes its heights from the pieces at its two ends, is
        // turned onto the route, and the plan counterparts share one route group.
        SetJoinedFittingHeights(fitting, *call.pieces);
        (void)DuctCore_AlignSectionFitting(host::ObjectId::kNull, fitting, *call.pieces);
        (void)DuctCore_MergePlanRouteGroups(call.pieces->back(), fitting);
    }
    return 1;
}

// Drops null ids from the list, keeping the order.
void CompactPieces(host::ObjectIdList& pieces)
{
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                                [](host::ObjectId id) { return id.IsNull(); }),
                 pieces.end());
}

}  // namespace

int JoinLocatedPart(ContinueCall& call, const host::Point3d& /*joinPoint*/)
{
    DuctRouteState& route = DuctEngine().route;
    const host::ObjectId located = route.LocatedObject;
    const int kind = DuctCore_GetPartKind(located);
    int result = 1;
    if (kind == 1)
        result = JoinStraightPiece(call, located);
    else if (kind == 5)
        result = JoinLevelSymbol(call, located);
    else if (kind == 0)
        result = JoinEquipment(call, located);
    else
        result = JoinFitting(call, located);

    if (!route.LocatedObject.IsNull()) {
        if (result == 2 && call.piecesAtEntry != 4 && call.pieces->size() == 4 &&
            FirstPartHasLinkKindZero(*call.pieces))
            result = 3;
        // After an in-line join the leading route is the route's own last piece, already
        // listed: the list holds each object once.
        IdArray_AddUnique(*call.pieces, route.LocatedObject);
        route.LocatedObject = host::ObjectId::kNull;
    }
    route.StartPartKind = -1;
    DuctCore_ClearParaLists();
    CompactPieces(*call.pieces);
    return result;
}

int ContinueWithoutJoin(ContinueCall& call, const host::Point3d& joinPoint)
{
    DuctRouteState& route = DuctEngine().route;
    host::ObjectIdList& pieces = *call.pieces;
    std::wstring centre;
    DuctCore_GetCenterHeightText(centre, call.palette);
    // A two-step offset: the second accepted point ends it and leaves the palette without a
    // rise; the first leaves one step to go.
    bool secondStep = false;
    if (route.RiseActive != 0 && route.RiseActive-- == 1) {
        call.palette->m_nLevelChange = 0;
        route.RiseMode = 0;
        route.PreviousHeight = host::WtoF(centre);
    } else {
        secondStep = route.RiseActive != 0;
    }
    route.CurrentHeight = host::WtoF(centre);
    if (!pieces.empty()) {
        std::wstring s401;
        KxceComn_GetAttValue(s401, L"S401", nullptr, pieces.back());
        if (!s401.empty())
            route.CurrentHeight = host::WtoF(s401);
    }
    if ((route.RiseActive == 0 || secondStep) && !pieces.empty()) {
        // The corner at the join point (the offset's second 45-degree step while one is left);
        // the next update turns it to the cursor.
        host::Point3d start, end;
        if (RuleComn_rootPoint(pieces.back(), start, end, false) == 0) {
            const host::Point3d far =
                joinPoint.DistanceTo(start) >= joinPoint.DistanceTo(end) ? start : end;
            const int kind = secondStep ? 11 + route.RiseMode : 0;
            (void)DuctCore_DrawRoutePreview(kind, call.dragObject, joinPoint, far, joinPoint, {},
                                            {}, call.palette);
        }
    }
    (void)DuctCore_MakeDragLine(joinPoint, joinPoint, call.drag, call.palette);

    if (route.SectionStart == 0 && call.palette->m_stored3dRotation[0] == 0.0 &&
        call.palette->m_stored3dRotation[1] == 0.0)
        call.palette->EnableField(tarvo::duct::DuctPaletteField::RiseButtons, true);

    route.StartWidth = route.PieceWidth;
    route.StartDepth = route.PieceDepth;
    route.StartDiameter = route.PieceDiameter;
    route.PreviousTypeNumber = route.TypeNumber;
    route.PreviousHeight = route.CurrentHeight;
    route.StartPartKind = -1;
    DuctCore_ClearParaLists();
    CompactPieces(pieces);
    route.EvenConnectObjects.clear();

    const std::size_t count = pieces.size();
    if (call.piecesAtEntry != 4 && (count == 4 || count == 5) && FirstPartHasLinkKindZero(pieces) &&
        KxceComn_GetETAT(pieces.front()) == 0) {
        FillEvenConnectList(pieces[0], pieces[1]);
        call.dragObject->AddOption(L"EC1", L"KE");
        (void)ApiComn_sendCommand(L"EC1", false, false, true);
    }
    return 0;
}

}  // namespace tarvo::duct

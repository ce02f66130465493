// The join of a flexible-duct route to a located route piece: a collinear end merges the two
// pieces; otherwise the joint is computed and committed, and the route piece it meets is
// stretched to it and, from a section drawing, drawn again in the plan.
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/flexduct/linked/flex_linked_update.h"
#include "tarvo/flexduct/linked/flex_model_updates.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/linked_doc_ops.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/duct/core/whole_degrees.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_linked.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"
#include "tarvo/flexduct/route/kduct_route_commit.h"
#include "tarvo/flexduct/kduct/kduct_route_join_steps.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/riser_marks.h"
#include "tarvo/duct/linked/route_edit_queries.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/flex_preview_builders.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/flexduct/flex_start_forms.h"
#include "tarvo/flexduct/preview/flex_route_preview.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tarvo::duct::flex {
namespace {

constexpr double kJoinPointTolerance = 0.5;

int JoinAttrWhole(host::ObjectId part, const wchar_t* attributeId)
{
    return host::WtoI(tarvo::duct::AttrText(part, attributeId).c_str());
}

bool JoinSamePoint(const host::Point3d& a, const host::Point3d& b)
{
    return a.DistanceTo(b) <= kJoinPointTolerance;
}

// Heights and offsets of the join from the target's S401 and S122 (whole numbers; halves cut
// toward zero).
void SetJoinOffsets(KDuctDragState& state, const CKDuctView& palette, host::ObjectId last,
                    host::ObjectId target)
{
    const int targetHeight = JoinAttrWhole(target, L"S401");
    const int targetDepth = JoinAttrWhole(target, L"S122");
    const int startDepth = static_cast<int>(state.startDepth);
    const int currentHeight = static_cast<int>(state.currentHeight);
    const int currentDepth = static_cast<int>(state.currentDepth);
    if (KDuctCore_IsNotRectangular(last) == KDuctCore_IsNotRectangular(target)) {
        state.heightDifference = startDepth - targetDepth;
        state.levelOffset = targetDepth != startDepth
                                ? currentHeight - (startDepth - targetDepth) / 2 - targetHeight
                                : currentHeight - targetHeight;
    }
    const int paletteHeight = host::WtoI(KDuctCore_GetCenterHeightText(palette).c_str());
    state.firstJointOffset = paletteHeight - targetHeight - currentDepth / 2;
    state.secondJointOffset = targetHeight - currentDepth / 2 - paletteHeight;
}

// Where the stretched piece ends; false when no end is defined, and the piece stays.
bool StretchEnd(const KDuctStretchChoice& choice, int jointKind, host::ObjectId newest,
                const host::Point3d& firstEnd, host::Point3d& end)
{
    if (choice.walked) {
        // A walk that met no riser end defines no end: the piece is kept as it is.
        if (choice.riserEnd.IsNull())
            return false;
        end = KDuctCore_NearestConnectPoint(choice.riserEnd, firstEnd);
        return true;
    }
    if (jointKind == 1 || jointKind == 5) {
        end = KDuctCore_NearestConnectPoint(newest, firstEnd);
        return true;
    }
    // Only a connection point in line with the piece: the nearest one would bend it.
    return RuleComn_rootReplace2(choice.piece, newest, end, nullptr, 2) == 0;
}

void RehideRiserEnds(const host::ObjectIdList& parts)
{
    int found = 0;
    for (auto it = parts.rbegin(); it != parts.rend() && found < 2; ++it)
        if (KDuctCore_GetPartKindDetail(*it) == 51) {
            (void)KxceComn_AutoHideEntity(*it);
            ++found;
        }
}

void AddRouteGroupOf(CKDuctView& palette, host::ObjectId part)
{
    const host::ObjectId group = RuleComn_getGroupID(part, 2);
    if (!group.IsNull())
        palette.m_routeGroupIds.push_back(group);
}

// Rebuilds the piece from its first end to end, with the hidden lines of the target and of the
// route's newest entry redone as the shapes ask. The new piece; null when none was made.
host::ObjectId RebuildStretchedPiece(KDuctJoinCall& call, host::ObjectId piece,
                                     host::ObjectId formerLast, host::ObjectId target,
                                     const host::Point3d& firstEnd, const host::Point3d& end)
{
    const bool lastRectangular = KDuctCore_IsNotRectangular(formerLast) == 0;
    const bool targetRectangular = KDuctCore_IsNotRectangular(target) == 0;
    const host::ObjectId newest = call.routeParts->back();
    if (!lastRectangular && targetRectangular && call.state->secondJointOffset != 0.0) {
        (void)KxceComn_AutoHideEntity(target);
        (void)KxceComn_AutoHideEntity(newest);
    }
    const host::ObjectId rebuilt =
        RuleComn_rootMerge(&KDuctCore_MakePieceAlongLine, piece, firstEnd, end, 2, 2);
    if (!lastRectangular && targetRectangular)
        AddRouteGroupOf(*call.palette, target);
    if (!lastRectangular && !targetRectangular) {
        (void)KxceComn_AutoHideEntity(target);
        (void)KxceComn_AutoHideEntity(newest);
    }
    return rebuilt;
}

// The plan counterparts of the route's parts in one route group of the plan document, which is
// locked and made current for the change, when they belong to more than one.
void MergePlanRouteGroups(const host::ObjectIdList& routeParts)
{
    host::ObjectIdList partners;
    for (const host::ObjectId part : routeParts) {
        host::ObjectId partner;
        if (KDuctCore_GetPartner(part, partner) == 0 && !partner.IsNull())
            partners.push_back(partner);
    }
    if (partners.size() < 2)
        return;
    const tarvo::duct::PlaneDocumentFrame frame(tarvo::duct::LinkedDocumentOfCurrent(),
                                                tarvo::duct::PlaneDocumentFrame::Mode::MakeCurrent);
    if (!frame.IsOpen())
        return;
    host::ObjectIdList groups;
    for (const host::ObjectId partner : partners) {
        const host::ObjectId group = RuleComn_getGroupID(partner, 2);
        if (!group.IsNull() && std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    }
    if (groups.size() > 1)
        (void)RootComn_MakeGroup(partners, groups);
}

// From a section drawing the rebuilt piece's plan side follows: the drag point at the piece's
// second length point, the riser symbols at the height (the palette's for a target not running
// at 0 or 180 degrees, else the target's S401), the new parts drawn in the plan and their route
// groups merged there.
void DrawJoinInPlan(KDuctJoinCall& call, host::ObjectId rebuilt, host::ObjectId target)
{
    host::ObjectId planObject;
    if (KDuctCore_GetPartner(rebuilt, planObject) != 0 || planObject.IsNull())
        return;
    const std::vector<host::Point3d> lengths = tarvo::duct::LengthPointsOf(rebuilt);
    if (call.drag != nullptr && lengths.size() >= 2)
        call.drag->point = lengths[1];
    double directionDeg = 0.0;
    (void)GetPartAngleFromConnectPoints(target, directionDeg);
    const int direction = tarvo::duct::WholeDegreeAngle(directionDeg);
    const std::wstring height = direction != 0 && direction != 180
                                    ? KDuctCore_GetCenterHeightText(*call.palette)
                                    : tarvo::duct::AttrText(target, L"S401");
    KDuctCore_SetRiserHeights(1, *call.routeParts, height, nullptr);
    call.state->jointPlan = true;
    KDuctCore_DragPart(nullptr, *call.routeParts, *call.palette, nullptr, 0, 0, nullptr);
    call.state->jointPlan = false;
    MergePlanRouteGroups(*call.routeParts);
}

void JoinAcrossPiece(KDuctJoinCall& call, host::ObjectId last, host::ObjectId target)
{
    KDuctDragState& state = *call.state;
    host::ObjectIdList& parts = *call.routeParts;
    CKDuctView& palette = *call.palette;

    const bool savedFlip = state.sectionDirectionFlip;
    double directionDeg = 0.0;
    if (state.sectionMode && KDuctCore_IsNotRectangular(target) == 0 &&
        GetPartAngleFromConnectPoints(target, directionDeg) == 0) {
        const int direction = tarvo::duct::WholeDegreeAngle(directionDeg);
        if (direction == 90 || direction == 270)
            state.sectionDirectionFlip = SectionFlipFromPartner(target, savedFlip);
    }

    state.joinPreview = true;
    int jointKind = 0;
    host::Point3d jointPoints[4];
    (void)KDuctCore_ComputeRouteJoint(call.drag, parts, palette, 0, jointKind, call.accepted,
                                      jointPoints);
    // A corner at the target's end (kinds 0 and 4) turns from the last piece's far end to the
    // target's far end; a tee on the target (1 and 23) takes both of the target's ends.
    if (jointKind == 0 || jointKind == 4) {
        const host::Point3d cornerPoints[3] = {jointPoints[0], jointPoints[1], jointPoints[3]};
        (void)KDuctCore_DrawRoutePreview(jointKind, call.drag, cornerPoints, 3, palette);
    } else {
        (void)KDuctCore_DrawRoutePreview(jointKind, call.drag, jointPoints, 4, palette);
    }
    state.joinPreview = false;

    const std::size_t targetIndex = parts.size();
    parts.push_back(target);
    state.targetS120 = jointKind == 5 && !last.IsNull() ? tarvo::duct::AttrText(last, L"S120")
                                                        : tarvo::duct::AttrText(target, L"S120");
    state.targetS121 = tarvo::duct::AttrText(target, L"S121");
    state.targetS122 = tarvo::duct::AttrText(target, L"S122");
    if (state.shapeKind == 0 && state.sectionMode)
        state.sizeDiffers =
            JoinAttrWhole(target, L"S120") != static_cast<int>(state.currentDiameter);
    state.jointKind = jointKind;
    state.locatedTarget = {};
    state.joinPreview = true;
    state.joinFlag = true;
    {
        // The linked drawing follows the joint's segment and fitting as a joint; a joined run
        // that changes size gets no fitting in the linked plan.
        using tarvo::flexduct::FlexLinkedFlags;
        const tarvo::flexduct::FlexLinkedFlagScope joint(&FlexLinkedFlags::creatingJoint, true);
        const tarvo::flexduct::FlexLinkedFlagScope sizeChange(&FlexLinkedFlags::sizeChangeJoin,
                                                              state.sizeDiffers);
        (void)KDuctCore_CommitRoute(call.drag, parts, &palette, 1, nullptr, 0);
    }
    state.joinFlag = false;
    state.joinPreview = false;
    state.sizeDiffers = false;
    state.sectionDirectionFlip = savedFlip;

    const KDuctStretchChoice choice = ChoosePieceToStretch(parts, targetIndex, jointKind);
    if (jointKind == 4)
        RehideRiserEnds(parts);
    if (choice.piece.IsNull() || KDuctCore_GetPartKind(choice.piece) != 1)
        return;
    const host::Point3d firstEnd = PieceFirstEnd(choice.piece);
    host::Point3d end;
    // An end on the piece's first end (a part without connection points) would leave no piece.
    if (!StretchEnd(choice, jointKind, parts.back(), firstEnd, end) || JoinSamePoint(firstEnd, end))
        return;
    const host::ObjectId rebuilt =
        RebuildStretchedPiece(call, choice.piece, last, target, firstEnd, end);

    const host::ObjectId symbol = [&] {
        for (auto it = parts.rbegin(); it != parts.rend(); ++it)
            if (KDuctCore_GetPartKindDetail(*it) > 1)
                return *it;
        return host::ObjectId{};
    }();
    if (!symbol.IsNull() && !rebuilt.IsNull())
        DuctCore_JoinPartToRoute(symbol, rebuilt);
    if (rebuilt.IsNull())
        return;
    host::ObjectIdList joined;
    (void)RuleComn_getGroupRootIDs(firstEnd, rebuilt, joined, 5, 2);
    if (!joined.empty())
        (void)RuleComn_kikiHide(joined.front(), rebuilt);
    KDuctCore_Make3DModel(rebuilt, 0, 0);
    ReplaceRebuiltPiece(call, choice.piece, rebuilt);
    if (state.sectionMode)
        DrawJoinInPlan(call, rebuilt, target);
}

}  // namespace

bool PiecesRunInLine(host::ObjectId lastPart, host::ObjectId target)
{
    if (KDuctCore_GetPartKind(lastPart) != 1 || KDuctCore_GetPartKind(target) != 1)
        return false;
    const std::vector<host::Point3d> a = tarvo::duct::ConnectPointsOf(lastPart);
    const std::vector<host::Point3d> b = tarvo::duct::ConnectPointsOf(target);
    if (a.size() < 2 || b.size() < 2)
        return false;
    const int axis = tarvo::duct::HalfTurnDirectionDegrees(a[0], a[1]);
    const auto onAxis = [&](const host::Point3d& from, const host::Point3d& to) {
        return JoinSamePoint(from, to) || tarvo::duct::HalfTurnDirectionDegrees(from, to) == axis;
    };
    return onAxis(a[0], b[0]) && onAxis(a[1], b[1]);
}

bool SectionFlipFromPartner(host::ObjectId target, bool flip)
{
    host::ObjectId partner;
    if (KDuctCore_GetPartner(target, partner) != 0 || partner.IsNull())
        return flip;
    std::wstring angleText;
    KDuctCore_GetParaValueInPlan(partner, tarvo::LoadText(tarvo::res::kPartDoubleAngleKey),
                                 angleText);
    const host::StringList plane = tarvo::duct::RecordStrings(target, L"KX_PLANE");
    const wchar_t letter = plane.size() > 1 && !plane[1].empty() ? plane[1][0] : L'A';
    const int turns = letter >= L'A' && letter <= L'D' ? letter - L'A' : 0;
    const double angle = host::WtoF(angleText.c_str()) + 90.0 * turns;
    const long normal = std::lround(angle) % 360;
    const bool upright = normal == 90 || normal == 270;
    return KDuctCore_IsSinglePlacedInPlan(partner) != 0 ? !upright : upright;
}

KDuctStretchChoice ChoosePieceToStretch(const host::ObjectIdList& routeParts,
                                        std::size_t targetIndex, int jointKind)
{
    KDuctStretchChoice choice;
    const std::size_t count = routeParts.size();
    const bool walk = jointKind == 4 || (jointKind == 23 && count <= 4);
    if (!walk) {
        if (targetIndex > 0 && targetIndex <= count)
            choice.piece = routeParts[targetIndex - 1];
        return choice;
    }
    choice.walked = true;
    // Kind 4 takes the first piece met on a long list and the second on a short one; kind 23
    // (short lists only) the second.
    const int wantedPiece = jointKind == 4 && count > 4 ? 1 : 2;
    int pieces = 0;
    int firstEnds = 0;   // detailed kind 51
    int secondEnds = 0;  // detailed kind 52
    int elbows = 0;
    for (auto it = routeParts.rbegin(); it != routeParts.rend(); ++it) {
        const int detail = KDuctCore_GetPartKindDetail(*it);
        if (detail == 1 && ++pieces == wantedPiece)
            choice.piece = *it;
        if (detail == 51 || (jointKind == 23 && detail == 52)) {
            if (choice.riserEnd.IsNull())
                choice.riserEnd = *it;
            ++(detail == 51 ? firstEnds : secondEnds);
        }
        if (detail == 2)
            ++elbows;
        const bool done = jointKind == 4 ? pieces > 1 && firstEnds > 1 && elbows >= 1
                                         : pieces > 1 && firstEnds >= 1 && secondEnds >= 1;
        if (done)
            break;
    }
    return choice;
}

void JoinToRoutePiece(KDuctJoinCall& call, host::ObjectId target)
{
    host::ObjectIdList& parts = *call.routeParts;
    const host::ObjectId last = parts.empty() ? host::ObjectId{} : parts.back();
    SetJoinOffsets(*call.state, *call.palette, last, target);
    if (!PiecesRunInLine(last, target)) {
        JoinAcrossPiece(call, last, target);
        return;
    }
    AddRouteGroupOf(*call.palette, target);
    host::ObjectId merged;
    if (KDuctCore_MergeCollinearPieces(merged, last, target) != 0 || merged.IsNull())
        return;
    // The merged piece replaces both: the former last piece leaves the list and the merged one
    // is appended as the target.
    parts.erase(std::remove(parts.begin(), parts.end(), last), parts.end());
    std::vector<host::ObjectId>& undo = call.palette->m_undoIds;
    std::replace(undo.begin(), undo.end(), last, merged);
    call.state->locatedTarget = merged;
}

}  // namespace tarvo::duct::flex

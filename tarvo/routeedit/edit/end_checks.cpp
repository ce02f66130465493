// The end checks, filters and part predicates of the route edit.
#include "tarvo/routeedit/edit/end_checks.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/fitting/fitting_block_hatching.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/connected_parts.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/core/route_kind_lookups.h"
#include "tarvo/duct/core/route_part_pick.h"
#include "tarvo/common/routines/route_services.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"

#include <algorithm>

namespace {

// Class numbers handed to the connection searches below. Where a search passes 0 instead, the code
// tests the part types of the result itself.
constexpr int kEndPieceClass = 1;
constexpr int kEndFittingClass = 2;
constexpr int kEndEquipmentClass = 5;

// RoutesAtConnectPoint compares these directions with ==, which depends on both having gone
// through the same rounding and normalisation.
double RoundedDirection(host::ObjectId piece)
{
    double angle = 0.0;
    (void)GetPartAngleFromConnectPoints(piece, angle);
    return KXComn_AngleAptitude(KxComn_C4O5I(angle));
}

// Equipment held by several route groups whose connections resolve to two or more pieces.
bool EquipmentInSeveralGroups(int endIndex, host::ObjectId group, host::ObjectId piece,
                              const host::Point3d& at)
{
    host::ObjectIdList equipment;
    (void)RootComn_GetConnectBlock5(group, piece, at, equipment, nullptr, kEndEquipmentClass, 0);
    if (equipment.empty())
        return false;
    // Only the first equipment found at the point is judged; further entries in the list are not
    // looked at.
    const host::ObjectId first = equipment.front();
    const tarvo::routeedit::RouteEditState& state = tarvo::routeedit::RouteEditStateValue();
    // Equipment in a single group needs no resolving, and settleEquipment switches this check off
    // for the whole edit.
    if (RootComn_GetRootGroups4(first) <= 1 || state.settleEquipment)
        return false;
    host::ObjectIdList groups;
    (void)KxceComn_GetObjectGroups(first, groups, false);
    host::ObjectId chosen;
    if (ResolveConnectedRouteGroups(first, groups, chosen) < 2)
        return false;
    // Two exemptions apply even when several routes were found: symbolOneRoute counts only for end
    // index 1, while a non-zero equipmentLinkState counts for either end.
    if ((state.symbolOneRoute && endIndex == 1) || state.equipmentLinkState != 0)
        return false;
    host::Print(host::Format(tarvo::LoadText(tarvo::res::kEquipmentInGroups),
                             tarvo::routeedit::PartNameOf(first)));
    return true;
}

// The number of routes at one connection point of equipment beside a fitting at the moved
// piece's end: the piece itself plus the pieces behind slope symbols there; one other piece in
// line with the moved piece counts as the same route.
int RoutesAtConnectPoint(host::ObjectId group, host::ObjectId piece, host::ObjectId equipment,
                         const host::Point3d& point, int routes)
{
    host::ObjectIdList members;
    (void)RootComn_GetConnectBlock5(group, equipment, point, members, nullptr, 0, 0);
    // Nothing at this point leaves the caller's running count as it was.
    if (members.empty())
        return routes;
    // The moved piece is entered first, so the count is never below 1 and reached[1] is the first
    // other piece.
    host::ObjectIdList reached{piece};
    for (const host::ObjectId member : members) {
        const int type = PipeComn_PgetPartsType(member);
        // Only parts of type 5 or 6 are looked through to the pieces behind them. A route piece
        // touching the equipment directly is not counted here.
        if (type != 5 && type != 6)
            continue;
        host::ObjectIdList behind;
        (void)RootComn_GetConnectBlock3(group, member, behind, nullptr, kEndPieceClass, 0);
        // A piece can be reached through more than one symbol, so it is entered only once; the
        // moved piece itself is skipped as well.
        for (const host::ObjectId other : behind)
            if (other != piece && std::find(reached.begin(), reached.end(), other) == reached.end())
                reached.push_back(other);
    }
    int count = static_cast<int>(reached.size());
    // With the moved piece at 30 degrees, another at 30 or 210 lies on the same line and the count
    // drops to 1; one at 120 leaves it at 2. Three or more pieces are not merged.
    if (count == 2) {
        const double moved = RoundedDirection(piece);
        const double other = RoundedDirection(reached[1]);
        if (other == moved || other == KXComn_AngleAptitude(moved + 180.0))
            count = 1;
    }
    return count;
}

// Walks outward from the moved piece: fittings at the end point, equipment touching each fitting,
// then each connection mark on that equipment. It stops at the first mark with more than one
// route, so one message is printed at most.
bool EquipmentPortsTaken(host::ObjectId group, host::ObjectId piece, const host::Point3d& at)
{
    host::ObjectIdList fittings;
    (void)RootComn_GetConnectBlock5(group, piece, at, fittings, nullptr, kEndFittingClass, 0);
    for (const host::ObjectId fitting : fittings) {
        host::ObjectIdList equipment;
        (void)RootComn_GetConnectBlock3(group, fitting, equipment, nullptr, kEndEquipmentClass, 0);
        if (equipment.empty())
            continue;
        // The count starts again for each fitting, so the equipment behind one fitting does not
        // affect the next.
        int routes = 1;
        for (const host::Point3d& point : tarvo::MarksOn(equipment.front(), KXCONECT_LAYER)) {
            routes = RoutesAtConnectPoint(group, piece, equipment.front(), point, routes);
            if (routes > 1) {
                host::Print(host::Format(tarvo::LoadText(tarvo::res::kEquipmentPortsTaken),
                                         tarvo::routeedit::PartNameOf(fittings.front())));
                return true;
            }
        }
    }
    return false;
}

bool IsViewOneOrTwo(host::ObjectId id)
{
    const int view = GetPartViewNumber(id);
    return view == 1 || view == 2;
}

// An end bend with a connection point that nothing of the edited group touches.
bool IsOpenBend(const tarvo::routeedit::RouteEditPart* record, host::ObjectId group)
{
    if (record == nullptr)
        return false;
    const int type = PipeComn_PgetPartsType(record->part);
    if (type != 2 && type != 10)
        return false;
    // Uses the positions stored when the record was built, and one untouched point is enough. A
    // bend whose record holds no points is not open.
    for (const host::Point3d& point : record->initialPoints) {
        host::ObjectIdList touching;
        (void)RootComn_GetConnectBlock5(group, record->part, point, touching, nullptr, 0, 0);
        if (touching.empty())
            return true;
    }
    return false;
}

}  // namespace

int RouteEdit_CheckEnds(int endIndex, int stepIndex, host::ObjectId group, host::ObjectId piece,
                        const host::Point3d& a, const host::Point3d& b)
{
    const bool bothEnds = endIndex == 0 && stepIndex == 0;
    for (const host::Point3d* end : {&a, &b}) {
        if (end == &b && !bothEnds)
            break;
        // The checks run in order and the first that succeeds ends the edit, so the user gets one
        // reason even if several apply.
        if (EquipmentInSeveralGroups(endIndex, group, piece, *end) ||
            EquipmentPortsTaken(group, piece, *end))
            return -1;
    }
    return 0;
}

void RouteEdit_Filter3DConnect(host::ObjectId part, host::ObjectIdList& ids, int& count)
{
    if (tarvo::ReadOption(L"ROOTECONNECT3D200712") != L"ON")
        return;
    // The part's own view is tested first, because a part of view 1 or 2 loses the whole list
    // whatever the others are.
    if (IsViewOneOrTwo(part)) {
        ids.clear();
        count = 0;
        return;
    }
    // Walks from the back so that erasing does not shift entries still to be visited. For views 1,
    // 3, 2 the last goes, the middle stays, the first goes, and count becomes 1.
    for (std::size_t i = ids.size(); i-- > 0;)
        if (IsViewOneOrTwo(ids[i]))
            ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    count = static_cast<int>(ids.size());
}

int RouteEdit_ElbowConnectRefused(const tarvo::routeedit::RouteEditModel& model)
{
    if (model.pieces.empty() || !model.pieces.front())
        return -1;
    const tarvo::routeedit::RouteEditPiece& first = *model.pieces.front();
    // Gives null for the no-record marker, for an index past the end and for an empty slot, so the
    // callers need only one test.
    const auto recordAt = [&](unsigned index) -> const tarvo::routeedit::RouteEditPart* {
        if (index == tarvo::routeedit::kNoRecordIndex || index >= model.parts.size())
            return nullptr;
        return model.parts[index].get();
    };
    const auto* a = recordAt(first.startPart);
    const auto* b = recordAt(first.endPart);
    if (a == nullptr && b == nullptr)
        return -1;
    // The conditional applies to the whole || expression: one open bend at either end gives 0.
    // IsOpenBend accepts null, so a piece with a record at only one end is handled too.
    return IsOpenBend(a, model.anchor) || IsOpenBend(b, model.anchor) ? 0 : -1;
}

int RouteEdit_IsModelMember(host::ObjectId id, const tarvo::routeedit::RouteEditModel& model)
{
    // The result is turned round from IdListContains: found is 1 there and -1 here.
    return IdListContains(id, model.members) == 1 ? -1 : 0;
}

int IdListContains(host::ObjectId id, const host::ObjectIdList& ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end() ? 1 : 0;
}

int GetNozzlePartVsNo(host::ObjectId part)
{
    // The attribute is tested first, so a part without a value for it returns 0 whatever its
    // version number is.
    if (CAttributeData().GetValueAttID(part, L"SNZ1").empty())
        return 0;
    return GetPartVsNo(part, 1);
}

int IsRoutePieceName(host::ObjectId part)
{
    return host::StartsWithCaseless(tarvo::routeedit::PartNameOf(part), L"RT") ? 1 : 0;
}

int IsSlopeSymbolName(host::ObjectId part)
{
    // A match is 0 here and in IsPlainRBDash but 1 in IsRoutePieceName, so these results cannot be
    // used as plain truth values alike.
    return host::StartsWithCaseless(tarvo::routeedit::PartNameOf(part), L"RBS") ? 0 : -1;
}

int IsPlainRBDash(host::ObjectId part)
{
    if (!host::StartsWithCaseless(tarvo::routeedit::PartNameOf(part), L"RB-"))
        return -1;
    // Either kind of data alone is enough for -1; 0 needs both to be absent.
    return hostutil::HasXData(part, L"KX_LINK") || hostutil::HasXData(part, L"KX_ATTR") ? -1 : 0;
}

void RouteEdit_DebugPickHatch()
{
    host::ObjectId picked;
    host::ObjectId holder;
    host::Point3d point;
    (void)PickRoutePart(picked, holder, point, L"Catch Element.");
    // The pick's return value is ignored and the holder decides. Null is ruled out before the
    // erased test, and both before the block is changed.
    if (holder.IsNull()) {
        host::Print(L"\r\nNull OId");
        return;
    }
    if (holder.IsErased()) {
        host::Print(L"\r\nErased OId");
        return;
    }
    DuctCore_HatchFittingBlock(holder, L"ANSI31");
    (void)RuleComn_blockRefresh(holder);
    PipeComn_UpdateDisplay();
}

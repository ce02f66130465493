// The route edit's entry: pick, checks, route group and kind, and the edit mode by part name.
#include "tarvo/routeedit/edit/route_edit_entry.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/connected_parts.h"
#include "tarvo/duct/core/edit_searches.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/route_edit_drag.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/routeedit/edit/plan_twin_heights.h"
#include "tarvo/duct/core/route_part_pick.h"
#include "tarvo/routeedit/edit/square_duct_side.h"
#include "tarvo/routeedit/edit/symbol_edit_setup.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"

#include <string>

namespace tarvo::routeedit {

namespace {

// Says that no matching flange was found. Shown for a failed pick, a part of another route kind,
// an end with nothing on it and a part with another SBNM value.
constexpr wchar_t kNoFlange[] = L"\r\n対応するフランジが見つかりません。";

bool EntryNameStarts(const std::wstring& name, std::wstring_view prefix)
{
    // The length is tested first, so a name shorter than the prefix fails at once. With the prefix
    // "RT" the name "rt12" matches and "R" does not.
    return name.size() >= prefix.size() &&
           host::EqualCaseless(std::wstring_view(name).substr(0, prefix.size()), prefix);
}

// A part with neither KX_LINK nor KX_ATTR data and exactly one connection point.
bool IsPlainSinglePointPart(host::ObjectId part)
{
    // A part that cannot be read counts as not plain, and the caller then leaves its kind at -1.
    auto object = host::OpenForRead(part);
    if (!object || hostutil::HasXData(*object, L"KX_LINK") ||
        hostutil::HasXData(*object, L"KX_ATTR"))
        return false;
    return ConnectPointsOfPart(part).size() == 1;
}

// The flange edit starts from the end flange ("端部") at the picked duct piece's nearer end.
bool TakeEndFlange(host::ObjectId& part, host::Point3d& point)
{
    host::ObjectId object2d;
    // An answer of 0 marks a 3D element, which is refused with the message that editing cannot
    // start from one.
    if (KXComn_isKX3DID(part, &object2d, nullptr) == 0) {
        host::Print(L"\r\n3D要素からの編集は出来ません。");
        return false;
    }
    int kind = -1;
    if (RootComn_GetBlockRootKind(part, kind) != 0 || kind != 2) {
        host::Print(kNoFlange);
        return false;
    }
    // A picked duct piece is exchanged for the part at its end. Any other part goes straight to
    // the SBNM test, so the flange can also be picked directly.
    if (PipeComn_PgetPartsType(part) == 1) {
        host::Point3d nearest;
        double distance = 0.0;
        (void)RootComn_GetNearConnectPoint(part, point, nearest, distance);
        const host::ObjectId group = RuleComn_getGroupID(part, 2);
        // The fittings and symbols of any route kind there: the duct's own end flange among them.
        host::ObjectIdList there;
        (void)RootComn_GetConnectBlock5(group, part, nearest, there, nullptr, 2, 0);
        if (there.empty()) {
            host::Print(kNoFlange);
            return false;
        }
        // The first part found is taken, and the point moves along with it because the caller
        // stores both as the start of the edit.
        part = there.front();
        point = tarvo::InsertionPointOf(part);
    }
    // Applies to a picked part and to a found one alike. Part and point may already have been
    // changed by now, so a caller must drop them when the answer is false.
    if (tarvo::pipe::PartAttribute(part, L"SBNM") != L"端部") {
        host::Print(kNoFlange);
        return false;
    }
    return true;
}

void RunEquipmentEdit(host::ObjectId part, const host::ObjectIdList& routeGroups,
                      const std::wstring& name)
{
    RouteEditState& state = RouteEditStateValue();
    host::ObjectIdList owners;
    (void)KxceComn_GetObjectGroups(part, owners, false);
    const auto run = [&](host::ObjectId group) {
        host::ObjectIdList handed = owners;
        int count = 0;
        double angle = 0.0;
        // The link state is stored only when links were counted. Otherwise it stays 0, and the
        // start step of the drag then works without a line across the route.
        if (AnalyseEquipmentLinks(part, handed, count, angle) && count != 0) {
            state.equipmentLinkState = count;
            state.equipmentLinkAngle = angle;
        }
        (void)RouteEdit_DragEdit(0, group, part, state.pickedRouteKind);
    };
    // Reset before and after the run, so that neither an earlier edit nor this one leaves its link
    // state to the next.
    state.equipmentLinkState = 0;
    // The front of routeGroups may be read here because the caller has already returned when that
    // list was empty.
    if (owners.size() == 1) {
        run(routeGroups.front());
    } else if (owners.size() > 1) {
        host::ObjectId chosen;
        // With several groups the edit runs only if one was settled on; otherwise the message
        // gives the part's name and the number of groups, and nothing is dragged.
        if (ResolveConnectedRouteGroups(part, owners, chosen) == 1 && !chosen.IsNull())
            run(chosen);
        else
            host::Print(host::Format(tarvo::LoadText(tarvo::res::kRouteEditSeveralGroups),
                                     name.c_str(), static_cast<int>(owners.size())));
    }
    state.equipmentLinkState = 0;
}

}  // namespace

void RouteEdit_SetEditChoice(int choice)
{
    // The choice stays in the shared state until it is set again; RouteEdit_PickAndStart reads it
    // but does not reset it.
    RouteEditStateValue().editChoice = choice;
}

void RouteEdit_PickAndStart()
{
    RouteEditState& state = RouteEditStateValue();
    // Emptied first, so that after a failed pick the list does not still hold the part of an
    // earlier edit.
    state.pickedParts.clear();
    state.settleTarget = host::ObjectId();
    ResetPlanTwinState();  // a section drawing's view direction is read afresh for each edit

    host::ObjectId picked, part;
    host::Point3d point;
    int status = 0;
    if (state.settleEquipment) {
        status =
            PickRoutePart(picked, part, point, tarvo::LoadText(tarvo::res::kRouteEditPickPiece));
        // An answer of 0 means the part does carry rotated 3D data. This is tested before the pick
        // status, so such a part gets its own message and not the general one.
        if (!part.IsNull() && HasRotate3DData(part) == 0) {
            host::Print(tarvo::LoadText(tarvo::res::kRouteEditRotated3DPick));
            return;
        }
        if (status != kPickNormal || PipeComn_PgetPartsType(part) != 1) {
            host::Print(tarvo::LoadText(tarvo::res::kRouteEditLocatePiece));
            return;
        }
        state.settleTarget = FindEquipmentAtNearerEnd(part, point);
        double angle = 0.0;
        if (GetPartAngleFromConnectPoints(part, angle) == 0)
            state.settleAngle = angle;
    } else {
        status =
            PickRoutePart(picked, part, point, tarvo::LoadText(tarvo::res::kRouteEditPickPart));
        if (status == kPickNormal && HasRotate3DData(part) == 0) {
            host::Print(tarvo::LoadText(tarvo::res::kRouteEditRotated3DPick));
            return;
        }
    }
    // Comes before the start values are stored, because it may replace the picked duct piece by
    // the flange at its end, and the edit then has to start from that flange.
    if (state.flangeEdit) {
        if (status != kPickNormal || part.IsNull()) {
            host::Print(kNoFlange);
            return;
        }
        if (!TakeEndFlange(part, point))
            return;
    }
    state.startPart = part;
    state.startPoint = point;
    state.basePoint = point;
    if (status != kPickNormal || part.IsNull())
        return;
    state.pickedParts.push_back(part);
    const std::wstring name = tarvo::PartNameOf(part);

    // These values belong to one edit, and the shared state may still hold those of the previous
    // one.
    state.offsetPoint = host::Point3d();
    state.symbolPoint = host::Point3d();
    state.symbolAngles = {};
    state.chosenSymbol = host::ObjectId();
    state.extraEndPoint = host::Point3d();
    state.dimensionCounter = 0;
    int kind = -1;
    // When no route kind can be read, a part without link or attribute data and with a single
    // connection point counts as kind 0; the rest get -1.
    if (RootComn_GetBlockRootKind(part, kind) != 0 || kind < 0)
        kind = IsPlainSinglePointPart(part) ? 0 : -1;
    // A kind of -1 is kept here although the group query below then asks with 0. The start of an
    // equipment drag looks for the nearest connection point only when this value is 0.
    state.pickedRouteKind = kind;
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(part, count, groups, names, kinds, kind < 0 ? 0 : kind, 0);
    if (groups.empty()) {
        host::Print(tarvo::LoadText(EntryNameStarts(name, L"KK")
                                        ? tarvo::res::kRouteEditEquipmentUngrouped
                                        : tarvo::res::kRouteEditPartUngrouped));
        return;
    }
    // Belongs to the first group, the one handed to the drag below.
    const int groupKind = kinds.empty() ? 0 : kinds.front();
    if (state.editChoice != 0) {
        if (!EntryNameStarts(name, L"RT")) {
            host::Print(tarvo::LoadText(tarvo::res::kRouteEditNoPiecePicked));
            return;
        }
        if (groupKind != 2) {
            host::Print(tarvo::LoadText(tarvo::res::kRouteEditNotDuct));
            return;
        }
        // Here an answer of 0 ends the edit. The ordinary edit of a route piece further down makes
        // the same call but ignores its answer, so a duct that is not rectangular can still be
        // dragged there.
        if (PrepareSquareDuctSideOffset(part, point) == 0) {
            host::Print(tarvo::LoadText(tarvo::res::kRouteEditNotRectangular));
            return;
        }
        (void)RouteEdit_DragEdit(1, groups.front(), part, 2);
        return;
    }
    // Route pieces and symbols need a group kind from 1 to 4, while equipment is edited whatever
    // the kind. A part that fits none of the branches ends without a message.
    const bool routeGroupKind = groupKind >= 1 && groupKind <= 4;
    if (EntryNameStarts(name, L"KK")) {
        RunEquipmentEdit(part, groups, name);
    } else if (EntryNameStarts(name, L"RT") && routeGroupKind) {
        (void)PrepareSquareDuctSideOffset(part, point);
        (void)RouteEdit_DragEdit(1, groups.front(), part, groupKind);
    } else if (EntryNameStarts(name, L"RB") && routeGroupKind) {
        host::Point3d symbolPoint = point;
        // The answer picks the edit mode: 1 gives mode 2, 2 gives mode 3, and any other value
        // starts no drag. It works on a copy of the picked point.
        const int sits = SetUpSymbolEdit(groups.front(), picked, part, symbolPoint);
        if (sits == 1) {
            // Set for the length of this drag and cleared straight after, so that later edits do
            // not see it.
            state.symbolOneRoute = true;
            (void)RouteEdit_DragEdit(2, groups.front(), part, groupKind);
            state.symbolOneRoute = false;
        } else if (sits == 2) {
            (void)RouteEdit_DragEdit(3, groups.front(), part, groupKind);
        }
    }
}

}  // namespace tarvo::routeedit

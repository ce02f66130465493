// The route core's commit-side services.
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/app/hide/auto_hide.h"
#include "tarvo/app/setup/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/flex/kduct_drag_setup_state.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/flex_route_forms.h"
#include "tarvo/flexduct/flex_route_values.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <deque>
#include <set>

namespace {

constexpr int kFlexFormsRouteKind = 2;

// Where a route part ends for the linked document: a route piece's second route point, else the
// part's insertion point.
host::Point3d FlexFormsPartEnd(host::ObjectId part)
{
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(part, start, end, false) == 0)
        return end;
    host::Point3d origin;
    (void)RootComn_GetOriginPoint(part, origin);
    return origin;
}

bool FlexFormsIsRiserSymbol(host::ObjectId part)
{
    const int detail = KDuctCore_GetPartKindDetail(part);
    return detail >= 51 && detail <= 53;
}

}  // namespace

int KDuctCore_DragPart(const host::ObjectIdList& parts, CKDuctView& /*palette*/,
                       const std::wstring& planeText)
{
    if (parts.empty())
        return 0;
    tarvo::duct::flex::KDuctDragState& state = tarvo::duct::flex::KDuctDragSetupState().drag;
    state.redrawLastPart = parts.back();
    state.redrawEndPoint = FlexFormsPartEnd(parts.back());
    state.redrawPlaneText = planeText;
    return 0;
}

int KDuctCore_CollectPlanParts(host::ObjectId routeGroup, const host::ObjectIdList& routeParts,
                               host::ObjectIdList& parts, std::vector<host::Point3d>& points)
{
    parts.clear();
    points.clear();
    host::ObjectIdList members;
    if (routeGroup.IsNull() || routeParts.empty() ||
        RootComn_GetGroupMember(routeGroup, members) != 0)
        return 0;
    const std::set<host::ObjectId> inGroup(members.begin(), members.end());
    const auto first = std::find_if(routeParts.begin(), routeParts.end(),
                                    [&](host::ObjectId id) { return inGroup.count(id) != 0; });
    if (first == routeParts.end())
        return 0;
    // Route order: from the first part, each member reached from the ones before it.
    std::set<host::ObjectId> seen{*first};
    std::deque<host::ObjectId> open{*first};
    while (!open.empty()) {
        const host::ObjectId part = open.front();
        open.pop_front();
        parts.push_back(part);
        points.push_back(FlexFormsPartEnd(part));
        KDuctCore_Make3DModel(part, 0, 0);
        host::ObjectIdList touching;
        (void)RuleComn_getGroupRootIDs(part, touching, 0, kFlexFormsRouteKind);
        for (const host::ObjectId next : touching)
            if (inGroup.count(next) != 0 && seen.insert(next).second)
                open.push_back(next);
    }
    return static_cast<int>(parts.size());
}

void KDuctCore_HideAtRiserSymbols(int /*riserPreviewFlag*/, int count,
                                  const host::ObjectIdList& routeParts)
{
    const std::size_t size = routeParts.size();
    const std::size_t from = count <= 0 || static_cast<std::size_t>(count) >= size
                                 ? 0
                                 : size - static_cast<std::size_t>(count);
    for (std::size_t i = std::max<std::size_t>(from, 1); i < size; ++i) {
        if (!FlexFormsIsRiserSymbol(routeParts[i]))
            continue;
        (void)KxceComn_AutoHideEntity(routeParts[i - 1]);
        (void)KxceComn_AutoHideEntity(routeParts[i]);
    }
}

host::ObjectId KDuctCore_MergeThroughSymbol(KDuctLineMaker maker, host::ObjectId pieceA,
                                            host::ObjectId pieceB, host::ObjectId& replaced,
                                            const host::Point3d& start, const host::Point3d& end,
                                            int /*flag*/, int kind)
{
    for (const host::ObjectId piece : {pieceA, pieceB}) {
        host::Point3d a;
        host::Point3d b;
        if (RuleComn_rootPoint(piece, a, b, false) != 0 ||
            !RuleComn_isDirection(a, b, start, end, true))
            continue;
        const host::Point3d farEnd = a.DistanceTo(end) >= b.DistanceTo(end) ? a : b;
        // The merge keeps the piece's records and writes its new measured length.
        const host::ObjectId rebuilt = RuleComn_rootMerge(maker, piece, farEnd, end, 0, kind);
        if (rebuilt.IsNull())
            return {};
        replaced = piece;
        return rebuilt;
    }
    return {};
}

void KDuctCore_Resume3D()
{
    // The 3D queue is the process's own: resuming it here serves the plan drawing too.
    KxceComn_Suspend3D(0, false);
}

double KDuctCore_GetEquipmentConnectHeight(host::ObjectId part)
{
    std::wstring text;
    DuctCore_GetAttrValue(part, L"S401", text);
    return host::WtoF(text.c_str());
}

int KDuctCore_SetPartAttr(host::ObjectId part, const std::wstring& attrId,
                          const std::wstring& value)
{
    return DuctCore_SetEntityAttr(part, attrId, value);
}

// The route core's join-side services: the route groups of a located symbol, the riser of
// riser mode 2, the partners in the linked document and the joint to a located route piece.
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_linked_ops.h"
#include "tarvo/flexduct/route/kduct_route_commit.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/flexduct/core/flex_route_groups.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/flex_preview_builders.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/flexduct/preview/flex_route_preview.h"

#include "host/base/numbers.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kJointPointTolerance = 0.5;

// Where the axis through a0-a1 meets the axis through b0-b1 in plan; fallback when they run
// parallel.
host::Point3d JointAxesMeet(const host::Point3d& a0, const host::Point3d& a1,
                            const host::Point3d& b0, const host::Point3d& b1,
                            const host::Point3d& fallback)
{
    const double ax = a1.x - a0.x;
    const double ay = a1.y - a0.y;
    const double bx = b1.x - b0.x;
    const double by = b1.y - b0.y;
    const double cross = ax * by - ay * bx;
    if (std::fabs(cross) < 1e-9)
        return fallback;
    const double t = ((b0.x - a0.x) * by - (b0.y - a0.y) * bx) / cross;
    return {a0.x + t * ax, a0.y + t * ay, a0.z};
}

host::ObjectId JointLastPiece(const host::ObjectIdList& routeParts)
{
    for (auto it = routeParts.rbegin(); it != routeParts.rend(); ++it)
        if (KDuctCore_GetPartKind(*it) == 1)
            return *it;
    return {};
}

}  // namespace

void KDuctCore_LinkToLastPart(host::ObjectId lastPart, host::ObjectId target)
{
    const host::ObjectId lastGroup = RuleComn_getGroupID(lastPart, 2);
    if (lastGroup.IsNull() || target.IsNull())
        return;
    // The target's own route group joins first; a target outside every group is then added
    // (a member already stays as it is).
    KDuctCore_MergeRouteGroups(lastPart, target);
    std::wstring groupName;
    (void)RootComn_AddGroupMember(lastGroup, target, groupName);
}

int KDuctCore_PlaceRiserMode2(dragdata* drag, CKDuctView& palette, host::ObjectIdList& routeParts,
                              host::ObjectId lastPart, host::ObjectId /*equipment*/,
                              const host::Point3d& start, const host::Point3d& end)
{
    tarvo::duct::flex::KDuctDragState& state = tarvo::duct::flex::KDuctDragSetupState().drag;
    state.joinPreview = true;
    const host::Point3d points[2] = {end, start};
    (void)KDuctCore_DrawRoutePreview(16, drag, points, 2, palette);
    state.joinPreview = false;
    // The updaters read their position and direction from a line from the equipment back along
    // the segment, which was committed before the join: the line and its piece leave the drag
    // again before the riser's commit.
    if (drag != nullptr && drag->drag != nullptr) {
        const int previews = drag->drag->Length();
        host::Entity* band = KDuctCore_AppendRubberBand(end, start, drag, palette);
        (void)KDuctCore_PreviewEquipmentRiser(drag, palette, band, lastPart);
        (void)KDuctCore_Preview45Symbol(drag, palette, band, lastPart);
        while (drag->drag->Length() > previews)
            drag->drag->Remove(drag->drag->Length() - 1, 1);
    }
    (void)KDuctCore_CommitRoute(drag, routeParts, &palette, 1, nullptr, 1);
    return 0;
}

void KDuctCore_ErasePartnerInPlan(host::ObjectId partner)
{
    if (!partner.IsNull())
        (void)KDuctCore_EraseAllInDoc(partner);
}

int KDuctCore_LinkPartner(host::ObjectId piece, host::ObjectId partner, const std::wstring& texts)
{
    if (!piece.IsNull() && !partner.IsNull()) {
        host::StringList items;
        if (!texts.empty())
            items.push_back(texts);
        (void)KDuctCore_SetPlaneInPlan(piece, partner, items);
    }
    return -1;
}

int KDuctCore_ComputeRouteJoint(dragdata* /*drag*/, const host::ObjectIdList& routeParts,
                                CKDuctView& palette, int /*flag*/, int& jointKind,
                                const host::Point3d& point, host::Point3d (&points)[4])
{
    tarvo::duct::flex::KDuctDragState& state = tarvo::duct::flex::KDuctDragSetupState().drag;
    state.joinPreview = true;
    jointKind = 0;
    const host::ObjectId target = state.locatedTarget;
    const std::vector<host::Point3d> last =
        tarvo::duct::ConnectPointsOf(JointLastPiece(routeParts));
    const std::vector<host::Point3d> located = tarvo::duct::ConnectPointsOf(target);
    if (last.size() < 2 || located.size() < 2)
        return -1;
    const host::Point3d joint = JointAxesMeet(last[0], last[1], located[0], located[1], point);
    const bool firstNearer = located[0].DistanceTo(joint) <= located[1].DistanceTo(joint);
    points[0] = joint;
    points[1] = last[0].DistanceTo(joint) >= last[1].DistanceTo(joint) ? last[0] : last[1];
    points[2] = firstNearer ? located[0] : located[1];
    points[3] = firstNearer ? located[1] : located[0];
    const bool atTargetEnd = points[2].DistanceTo(joint) <= kJointPointTolerance;
    const int targetHeight = host::WtoI(tarvo::duct::AttrText(target, L"S401").c_str());
    const int routeHeight = host::WtoI(KDuctCore_GetCenterHeightText(palette).c_str());
    if (routeHeight == targetHeight)
        jointKind = atTargetEnd ? 0 : 1;
    else
        jointKind = atTargetEnd ? 4 : 23;
    return 0;
}

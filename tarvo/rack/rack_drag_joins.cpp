// How a cable-rack route ends on an existing rack part.
#include "tarvo/rack/rack_drag_joins.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/piece_end_points.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_route_kinds.h"

#include "host/base/format.h"
#include "host/editor/redraw.h"

#include <vector>

namespace tarvo::rack {

namespace {

constexpr int kStraightSegmentMask = 1;  // RootComn_GetConnectBlock6: leave out RT parts

std::vector<host::Point3d> Points(host::ObjectId part, const std::wstring& layer)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, layer.c_str(), nullptr);
    return points;
}

host::ObjectIdList RackGroups(host::ObjectId part)
{
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(part, count, groups, names, kinds, kRackRouteKind, 0);
    return groups;
}

void TakeBranchValues(host::ObjectId target)
{
    std::vector<double> sizes;
    double level = 0.0;
    (void)GetRackPartData(target, 1, {.sizes = &sizes, .level = &level});
    RackBranchWidth = sizes.size() > 0 ? static_cast<int>(sizes[0]) : 0;
    RackBranchHeight = sizes.size() > 1 ? static_cast<int>(sizes[1]) : 0;
    RackBranchLevel = level;
}

double DistanceToPart(host::ObjectId part, const host::Point3d& point)
{
    host::Point3d nearest;
    double distance = 0.0;
    if (RootComn_GetNearConnectPoint(part, point, nearest, distance) != 0)
        return -1.0;
    return distance;
}

host::ObjectIdList JoinedAt(const host::ObjectIdList& members, host::ObjectId part,
                            const host::Point3d& point, int partClass)
{
    host::ObjectIdList joined;
    int count = 0;
    (void)RootComn_GetConnectBlock7(members, part, point, joined, &count, partClass,
                                    kRackRouteKind);
    return joined;
}

host::ObjectId FirstFortyFive(const host::ObjectIdList& parts)
{
    for (const host::ObjectId part : parts)
        if (GetRackPartType(part) == kFortyFiveType)
            return part;
    return {};
}

void ReadFortyFive(host::ObjectId part, const RackEquipmentJoinOut& out)
{
    std::vector<double> sizes;
    (void)GetRackPartData(part, kFortyFiveType, {.firstField = out.girderField, .sizes = &sizes});
    if (out.sizes == nullptr)
        return;
    for (std::size_t i = 0; i < out.sizes->size(); ++i)
        (*out.sizes)[i] = i < sizes.size() ? sizes[i] : 0.0;
}

}  // namespace

int ComputeRackJoinPoints(const dragdata& drag, const host::ObjectIdList& pieces,
                          CCRackView& /*palette*/, int& middle, const host::Point3d& pick,
                          host::Point3d& point1, host::Point3d& point2, host::Point3d& point3)
{
    const host::ObjectId target = RackDragTarget;
    if (pieces.empty() || target.IsNull())
        return -1;
    const std::vector<host::Point3d> piece = Points(pieces.back(), KXCONECT_LAYER);
    const std::vector<host::Point3d> ends = Points(target, KXCONECT_LAYER);
    if (piece.size() < 2 || ends.size() < 2)
        return -1;
    const host::ObjectIdList groups = RackGroups(target);
    if (groups.empty())
        return -1;
    host::ObjectIdList neighbours;
    int count = 0;  // n
    const int status = RootComn_GetConnectBlock6(groups.front(), target, neighbours, &count,
                                                 kStraightSegmentMask, kRackRouteKind);  // l
    const int freeEnds =
        KxceComn_GetRoutePartEnds(target, nullptr, nullptr, &pick, kRackRouteKind);  // f
    if ((status == 0 && count == 2) || freeEnds == 0) {
        middle = 1;
        point1 = ends[0];
        point2 = ends[1];
        point3 = piece[0];
        TakeBranchValues(target);
        return -1;
    }
    middle = 0;
    point2 = piece[0];
    if (status != 0 || count != 1 || neighbours.empty()) {
        host::Point3d crossing = pick;
        (void)DuctCore_GetCornerIntersection(crossing, &drag, ends[0], ends[1]);
        point1 = crossing.DistanceTo(ends[0]) >= crossing.DistanceTo(ends[1]) ? ends[0] : ends[1];
        return -1;
    }
    const double first = DistanceToPart(neighbours.front(), ends[0]);
    const double second = DistanceToPart(neighbours.front(), ends[1]);
    point1 = first == 0.0 || (second != 0.0 && first < second) ? ends[0] : ends[1];
    return -1;
}

bool FindEquipmentAtRackPart(host::ObjectId part, host::Point3d& point, host::ObjectId& found,
                             const RackEquipmentJoinOut& out)
{
    host::ObjectIdList members;
    if (RootComn_GetGroupMember(RuleComn_getGroupID(part, kRackRouteKind), members) != 0 ||
        members.empty())
        return false;
    const int type = GetRackPartType(part);
    const std::vector<host::Point3d> points = Points(part, KXCONECT_LAYER);
    if (type == kEquipmentType) {
        host::Point3d nearest = point;
        host::ObjectId equipment = part;
        if (KxComn_GetNearConnectPoint(equipment, point, nearest, nullptr) != 0)
            return false;
        const host::ObjectId joint =
            FirstFortyFive(JoinedAt(members, part, nearest, kRackSymbolClass));
        if (joint.IsNull())
            return false;
        ReadFortyFive(joint, out);
        return true;
    }
    std::vector<host::Point3d> tested = points;
    if (type == kRiserType) {
        if (points.empty())
            return false;
        const host::ObjectId joint =
            FirstFortyFive(JoinedAt(members, part, points.front(), kRackSymbolClass));
        if (joint.IsNull())
            return false;
        ReadFortyFive(joint, out);
        tested.resize(1);
    } else {
        ReadFortyFive(part, out);
    }
    for (const host::Point3d& at : tested) {
        const host::ObjectIdList equipment = JoinedAt(members, part, at, kRackEquipmentClass);
        if (equipment.empty())
            continue;
        found = equipment.front();
        (void)host::Redraw(part, static_cast<int>(host::RedrawMode::Unhighlight));
        point = at;
        return true;
    }
    return false;
}

void TransferRackSegmentRecords(host::ObjectId oldPiece, host::ObjectId newPiece)
{
    const host::StringList link =
        hostutil::XDataStrings(oldPiece, kxcomn::kLinkApp).value_or(host::StringList{});
    host::StringList attributes =
        hostutil::XDataStrings(oldPiece, kxcomn::kAttributeApp).value_or(host::StringList{});
    const std::vector<host::Point3d> length = Points(newPiece, KXLENGTH_LAYER);
    if (length.size() >= 2)
        duct::SetOrAppendAttr(attributes, L"S304",
                              host::Format(L"%g", length[0].DistanceTo(length[1])),
                              L"%s|%s|2|1|99|1|");
    (void)hostutil::WriteXDataStrings(newPiece, kxcomn::kLinkApp, link);
    (void)hostutil::WriteXDataStrings(newPiece, kxcomn::kAttributeApp, attributes);
    const host::ObjectId group = RuleComn_getGroupID(oldPiece, kRackRouteKind);
    if (!group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, newPiece, name);
    }
}

}  // namespace tarvo::rack

// Joining a placed composite drawing into a route piece, and grouping and levelling its parts
// with the route afterwards.
#include "tarvo/app/palettes/composite_placement.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_replacement.h"
#include "tarvo/addin/route_line_makers.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/shared_routines.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace tarvo::palettes {
namespace join_local {

constexpr double kOnLineTolerance = 0.1;

double DistanceXy(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Whether p lies on the segment from a to b (within the tolerance, in plan).
bool OnSegment(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b)
{
    const double length = DistanceXy(a, b);
    if (length <= kOnLineTolerance)
        return DistanceXy(p, a) <= kOnLineTolerance;
    const double cross = ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
    const double along = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / length;
    return std::abs(cross) <= kOnLineTolerance && along >= -kOnLineTolerance &&
           along <= length + kOnLineTolerance;
}

// Whether all points lie on the segment between the two farthest apart (the first such pair).
bool AllInLine(const std::vector<host::Point3d>& points)
{
    if (points.size() < 2)
        return false;
    std::size_t first = 0;
    std::size_t second = 1;
    double longest = -1;
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            if (const double d = DistanceXy(points[i], points[j]); d > longest) {
                longest = d;
                first = i;
                second = j;
            }
    return std::all_of(points.begin(), points.end(), [&](const host::Point3d& p) {
        return OnSegment(p, points[first], points[second]);
    });
}

std::vector<host::Point3d> ConnectPoints(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

std::wstring LevelOf(host::ObjectId part)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(part, L"S401");
}

void SetLevel(host::ObjectId part, const std::wstring& level)
{
    host::StringList record;
    if (hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, record) !=
        hostutil::XDataRead::Found)
        return;
    CAttributeData attributes;
    if (attributes.SetAtAtt(&record, L"S401|", level) == 0)
        (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, record);
}

}  // namespace join_local

host::ObjectIdList JoinIntoRoute(host::ObjectId piece, host::ObjectId placedReference)
{
    using namespace join_local;
    const RouteLineMaker maker = tarvo::addin::PipeOrDuctLineMaker(RouteKindOf(piece));
    if (maker == nullptr)
        return {};
    std::vector<host::Point3d> points = ConnectPoints(piece);
    const std::vector<host::Point3d> placed = ConnectPoints(placedReference);
    points.insert(points.end(), placed.begin(), placed.end());
    if (placed.empty() || !AllInLine(points))
        return {};  // not in line: placed unjoined
    host::ObjectIdList made;
    if (RuleComn_rootReplace(maker, piece, placedReference, made, nullptr, RouteKindOf(piece), true,
                             true, false) != 0)
        return {};
    return made;
}

void GroupAndAlignJoined(const host::ObjectIdList& joined, const host::ObjectIdList& placed)
{
    using namespace join_local;
    if (joined.empty())
        return;
    host::ObjectIdList groups;
    host::ObjectIdList parts{joined.front()};
    (void)KxceComn_GetObjectGroups(joined.front(), groups, false);
    for (const host::ObjectId part : placed) {
        host::ObjectIdList own;
        (void)KxceComn_GetObjectGroups(part, own, false);
        groups.insert(groups.end(), own.begin(), own.end());
        parts.push_back(part);
    }
    (void)RootComn_MakeGroup(parts, groups);
    if (RouteKindOf(joined.front()) != kxcomn::route::kPipeRouteKind)
        return;
    host::ObjectIdList connected;
    if (RootComn_GetConnectBlock4(placed, joined.front(), connected, 0, 0) != 0 ||
        connected.empty())
        return;
    const host::ObjectId touching = connected.front();
    const std::wstring pieceLevel = LevelOf(joined.front());
    const double before = host::WtoF(LevelOf(touching));
    const double route = host::WtoF(pieceLevel);
    SetLevel(touching, pieceLevel);
    // The others keep their height difference to the connected part.
    for (const host::ObjectId part : placed) {
        if (part == touching)
            continue;
        const std::wstring own = LevelOf(part);
        if (!own.empty())
            SetLevel(part, host::Format(L"%.2lf", host::WtoF(own) + route - before));
    }
}

}  // namespace tarvo::palettes

// Showing entities again, the pipe fitting searches, the crossed outline quadrilateral and the
// hidden-line members of rebuilt route blocks.
#include "tarvo/routeedit/edit/marker_routines.h"

#include "tarvo/common/routines/display_routines.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/end_checks.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/duct/core/route_edit_state.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"

#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Parts type of the "RBR" stand symbols that a riser chain is made of.
constexpr int kRiserSymbolType = 8;
// These class numbers select which kind of neighbour the RootComn_GetConnectBlock3 and
// RootComn_GetConnectBlock5 calls below ask for.
constexpr int kPipePieceClass = 1;
constexpr int kPipeFittingClass = 2;
constexpr int kPipeEquipmentClass = 5;

host::ObjectId PipeEditGroup()
{
    return tarvo::routeedit::RouteEditStateValue().pipeEditGroup;
}

// Only these two classes end a chain. With any other value the walk goes on to test the parts
// type.
bool IsChainEnd(int nozzleClass)
{
    return nozzleClass == 1 || nozzleClass == 6;
}

// The fittings of the group touching the part, or its equipment when no fitting does; the parts
// of passed (already walked) do not count.
host::ObjectIdList FittingsAround(host::ObjectId group, host::ObjectId part,
                                  const host::ObjectIdList& passed = {})
{
    host::ObjectIdList found;
    // Equipment is asked for only when no fitting is left after the passed parts are removed. A
    // part whose one fitting was already walked therefore still gets its equipment looked up.
    for (const int partClass : {kPipeFittingClass, kPipeEquipmentClass}) {
        (void)RootComn_GetConnectBlock3(group, part, found, nullptr, partClass, 0);
        std::erase_if(found, [&](host::ObjectId id) {
            return std::find(passed.begin(), passed.end(), id) != passed.end();
        });
        if (!found.empty())
            break;
    }
    return found;
}

// A failed group read counts as 0 members, so the chain walk that uses this number as its limit
// makes no rounds at all.
int GroupMemberCount(host::ObjectId group)
{
    host::ObjectIdList members;
    return GetGroupMemberIds(group, members) == 0 ? static_cast<int>(members.size()) : 0;
}

}  // namespace

void RouteEdit_ShowEntity(host::ObjectId entity)
{
    (void)KxceComn_Redraw(entity, 1);
}

int RouteEdit_FollowSymbolChain(host::ObjectId start, host::ObjectId& end,
                                host::ObjectIdList& chain)
{
    chain.clear();
    end = {};
    // A start part that is itself a nozzle of class 1 or 6 is a complete chain of one, and neither
    // the group nor the neighbours are read.
    if (const int nozzle = GetNozzlePartVsNo(start); IsChainEnd(nozzle)) {
        end = start;
        chain.push_back(start);
        return nozzle;
    }
    chain.push_back(start);
    if (PipeComn_PgetPartsType(start) != kRiserSymbolType)
        return 0;
    const host::ObjectId group = PipeEditGroup();
    host::ObjectId current = start;
    // The member count bounds the walk, so it ends even where the parts connect in a ring. Each
    // round that goes on adds at least one part not yet in the chain, and a chain inside the group
    // needs no more rounds than the group has members.
    for (int round = GroupMemberCount(group); round > 0; --round) {
        // The parts walked already are behind the chain, not ahead of it.
        const host::ObjectIdList around = FittingsAround(group, current, chain);
        if (around.empty())
            break;
        // The neighbours are judged in the order found. The first nozzle ends the search, and the
        // first part that is neither nozzle nor stand symbol makes it fail. When several symbols
        // are found, all join the chain but the next round looks only around the last one.
        for (const host::ObjectId next : around) {
            if (const int nozzle = GetNozzlePartVsNo(next); IsChainEnd(nozzle)) {
                end = next;
                chain.push_back(next);
                return nozzle;
            }
            if (PipeComn_PgetPartsType(next) != kRiserSymbolType) {
                chain.clear();
                return 0;
            }
            chain.push_back(next);
            current = next;
        }
    }
    // Reached when nothing lies ahead or the rounds are used up. The partial path is dropped and
    // end is still null, so a caller never gets half a chain.
    chain.clear();
    return 0;
}

int RouteEdit_CollectBeyondBranch(host::ObjectId reference, host::ObjectId part,
                                  host::ObjectIdList& out)
{
    const host::ObjectId group = PipeEditGroup();
    // The first fitting that has pieces decides the result, and the fittings after it are not
    // looked at.
    for (const host::ObjectId fitting : FittingsAround(group, part)) {
        host::ObjectIdList pieces;
        (void)RootComn_GetConnectBlock3(group, fitting, pieces, nullptr, kPipePieceClass, 0);
        if (pieces.empty())
            continue;
        const std::vector<host::Point3d> ends = tarvo::MarksOn(reference, KXCONECT_LAYER);
        if (pieces.size() == 1 && fitting != reference && ends.size() >= 2) {
            // Marks at (0,0,0) and (100,0,0) give the middle (50,0,0). Measuring from there picks
            // the fitting's connection point on the side away from the reference piece, so the
            // search goes on past the fitting instead of back.
            const host::Point3d middle{(ends[0].x + ends[1].x) / 2, (ends[0].y + ends[1].y) / 2,
                                       (ends[0].z + ends[1].z) / 2};
            host::Point3d far;
            if (KxComn_GetFarConnectPoint(fitting, middle, far) == 0) {
                host::ObjectIdList beyond;
                (void)RootComn_GetConnectBlock5(group, fitting, far, beyond, nullptr,
                                                kPipeFittingClass, 0);
                // Only the first part found beyond is followed. Its neighbours are added to what
                // out already holds, with no check for duplicates.
                if (!beyond.empty())
                    for (const host::ObjectId id : FittingsAround(group, beyond.front()))
                        out.push_back(id);
            }
        }
        // The piece count is returned whether or not anything was appended, so a positive result
        // does not mean that out has grown.
        return static_cast<int>(pieces.size());
    }
    return 0;
}

int RouteEdit_FindCrossedQuad(const std::vector<host::Point3d>& outline, const host::Point3d& start,
                              std::vector<host::Point3d>& out)
{
    // Ten points give the groups 9 to 6 and 5 to 2, and points 0 and 1 are left over. Testing for
    // at least 4 before each round also keeps the unsigned counter from wrapping below zero.
    for (std::size_t last = outline.size(); last >= 4; last -= 4) {
        const host::Point3d& p4 = outline[last - 1];
        const host::Point3d& p3 = outline[last - 2];
        const host::Point3d& p2 = outline[last - 3];
        const host::Point3d& p1 = outline[last - 4];
        // With p1 at (0,0) and p3 at (30,40) on one level the diagonal is 50, so the ray is 100
        // long. From a start at (0,0) it ends at (60,80).
        const double length = 2 * p1.DistanceTo(p3);
        const double direction = std::atan2(p3.y - p1.y, p3.x - p1.x);
        const host::Line ray(start, {start.x + length * std::cos(direction),
                                     start.y + length * std::sin(direction), start.z});
        host::Polyline quad;
        int index = 0;
        for (const host::Point3d* p : {&p4, &p3, &p2, &p1})
            (void)quad.AddVertexAt(index++, {p->x, p->y});
        (void)quad.SetClosed(true);
        std::vector<host::Point3d> crossings;
        // Neither operand is extended, so a quadrilateral that lies past the end of the ray does
        // not count as crossed.
        if (host::IntersectWith(ray, quad, host::Intersect::OnBothOperands, crossings) ==
                host::Status::Ok &&
            !crossings.empty()) {
            out.insert(out.end(), {p4, p3, p2, p1});
            return static_cast<int>(crossings.size());
        }
    }
    return 0;
}

namespace {

// Existing vertices are moved and missing ones appended: a two-vertex line given five corners has
// vertices 0 and 1 moved and 2 to 4 added. Vertices beyond the given points stay as they are.
void PlaceVertices(host::Polyline& member, const std::vector<host::Point2d>& points)
{
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        if (i < member.NumVerts())
            (void)member.SetPointAt(i, points[static_cast<std::size_t>(i)]);
        else
            (void)member.AddVertexAt(i, points[static_cast<std::size_t>(i)]);
    }
}

// Turns counterclockwise for a positive angle: (10,0) about the origin by a quarter turn becomes
// (0,10).
host::Point2d Turned(const host::Point2d& p, const host::Point2d& about, double angleRad)
{
    const double c = std::cos(angleRad);
    const double s = std::sin(angleRad);
    const double x = p.x - about.x;
    const double y = p.y - about.y;
    return {about.x + x * c - y * s, about.y + x * s + y * c};
}

}  // namespace

int RouteEdit_ShapeHideMember(host::ObjectId member, int& step, double& halfHeight, double length,
                              double angleRad, const host::Point2d& first,
                              const host::Point2d& second, const host::Point3d& endPoint,
                              const host::Matrix3d& firstTransform,
                              const host::Matrix3d& secondTransform)
{
    // The step advances before any check, so a member that cannot be opened still uses up its turn
    // and the following members keep their roles.
    const int current = step++;
    if (current < 0 || current > 3)
        return 0;
    auto polyline = host::OpenForWrite<host::Polyline>(member);
    if (!polyline)
        return 0;
    if (current == 0 || current == 1) {
        // Both points are written anew before the transform, so the result does not depend on
        // where the line lay before.
        PlaceVertices(*polyline, {first, second});
        (void)polyline->TransformBy(current == 0 ? firstTransform : secondTransform);
    } else {
        // Step 3 uses the half height that step 2 stored, so the caller must pass the same
        // variable to both and run step 2 first. A display factor of 1.5 gives 120.
        if (current == 2)
            halfHeight = tarvo::routeedit::RouteEditStateValue().displayFactor * 80.0;
        const double h = halfHeight;
        const host::Point2d about = current == 2 ? host::Point2d{0, 0}
                                                 : host::Point2d{endPoint.x, endPoint.y};
        // Step 2 builds forward from the origin and step 3 backward from endPoint. With length 500
        // the far side lies at x = 500 in the first case and at endPoint.x - 500 in the second,
        // before turning.
        const double toward = current == 2 ? length : -length;
        // The fifth corner repeats the first, which closes the outline without relying on the
        // closed flag.
        std::vector<host::Point2d> corners{{about.x, about.y - h},
                                           {about.x, about.y + h},
                                           {about.x + toward, about.y + h},
                                           {about.x + toward, about.y - h},
                                           {about.x, about.y - h}};
        for (host::Point2d& corner : corners)
            corner = Turned(corner, about, angleRad);
        PlaceVertices(*polyline, corners);
    }
    (void)polyline->SetLayer(KXHIDE_LAYER);
    (void)polyline->SetColorIndex(2);
    (void)polyline->SetLinetype(L"CONTINUOUS");
    return 0;
}

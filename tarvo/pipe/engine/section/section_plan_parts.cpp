// Plan parts for a run drawn in a linked section through a riser symbol.
#include "tarvo/pipe/engine/section/section_plan_parts.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/app/section/plan_links.h"
#include "tarvo/app/section/plane_blocks.h"
#include "tarvo/app/setup/change_queue_3d.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/section/section_geometry.h"
#include "tarvo/pipe/engine/section/section_join_heights.h"
#include "tarvo/pipe/engine/section/section_link.h"

#include "host/editor/document.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int kPlanPartsPieceKind = 1;
constexpr int kPlanPartsRiserKind = 7;
constexpr double kPlanPartsProbe = 100.0;

std::vector<host::Point3d> PlanPartsMarks(host::ObjectId part, const std::wstring& layer)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, layer.c_str(), nullptr);
    return points;
}

// Where the line through a and b meets the line through c and d (both extended); none when they
// run parallel.
std::optional<host::Point3d> PlanPartsMeet(const host::Point3d& a, const host::Point3d& b,
                                           const host::Point3d& c, const host::Point3d& d)
{
    const double r = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
    if (std::abs(r) < 1e-9)
        return std::nullopt;
    const double t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / r;
    return host::Point3d(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0);
}

void PlanPartsJoin(host::ObjectId group, host::ObjectId part, host::ObjectIdList& made)
{
    std::wstring name;
    if (!group.IsNull())
        (void)RootComn_AddGroupMember(group, part, name);
    made.push_back(part);
}

// The connection point of the part nearest from, along the direction from `from` to `toward`;
// from itself when there is none.
host::Point3d PlanPartsPort(host::ObjectId part, const host::Point3d& from,
                            const host::Point3d& toward)
{
    host::Point3d port = from;
    (void)NearestDirectionalPoint({from, toward}, PlanPartsMarks(part, KXCONECT_LAYER), port);
    return port;
}

}  // namespace

void PipeComn_SectionMakePlanParts(const host::ObjectIdList& sectionParts, host::Document& plan,
                                   const std::wstring& letter, host::ObjectIdList& made)
{
    if (sectionParts.size() < 2 ||
        PipeComn_GetPartKind(sectionParts.back()) != kPlanPartsPieceKind)
        return;
    const auto riser = std::find_if(sectionParts.begin(), sectionParts.end(), [](host::ObjectId id) {
        return PipeComn_GetPartKind(id) == kPlanPartsRiserKind;
    });
    if (riser == sectionParts.end())
        return;
    KxceComn_Suspend3D(1, false);
    host::Point3d endPoint;
    host::ObjectId endPlan;
    if (KxceComn_GetPlaneLink(sectionParts.back(), plan, &endPoint, &endPlan) == 0 &&
        !endPlan.IsNull()) {
        const host::ObjectId group = RuleComn_getGroupID(endPlan, kPlanPartsPieceKind);
        host::ObjectId after;
        if (riser + 1 != sectionParts.end() &&
            KxceComn_MakePlaneBlock(*(riser + 1), letter, endPoint, &after) == 0)
            PlanPartsJoin(group, after, made);
        host::ObjectId startPlan;
        if (riser != sectionParts.begin() && !after.IsNull() &&
            KxceComn_GetPlaneLink(sectionParts.front(), plan, nullptr, &startPlan) == 0 &&
            PipeComn_GetPartKind(startPlan) == kPlanPartsPieceKind) {
            // The plan route of the first part meets the drawn direction at the fitting before
            // the riser; the riser's plan piece runs between the two fittings.
            const std::vector<host::Point3d> drawn =
                PlanPartsMarks(sectionParts.back(), KXLENGTH_LAYER);
            const std::vector<host::Point3d> route = PlanPartsMarks(startPlan, KXLENGTH_LAYER);
            if (drawn.size() >= 2 && route.size() >= 2) {
                const double sectionDeg = drawn[1].x >= drawn[0].x ? 0.0 : 180.0;
                const double planDeg = PipeComn_SectionToPlanAngle(letter, sectionDeg) * M_PI / 180;
                const host::Point3d probe(endPoint.x + std::cos(planDeg) * kPlanPartsProbe,
                                          endPoint.y + std::sin(planDeg) * kPlanPartsProbe, 0);
                host::ObjectId before;
                const auto meet = PlanPartsMeet(route[0], route[1], endPoint, probe);
                if (meet && KxceComn_MakePlaneBlock(*(riser - 1), letter, *meet, &before) == 0) {
                    PlanPartsJoin(group, before, made);
                    const host::Point3d middle((probe.x + meet->x) / 2, (probe.y + meet->y) / 2, 0);
                    const host::Point3d from = PlanPartsPort(before, *meet, middle);
                    const host::Point3d to = PlanPartsPort(after, endPoint, *meet);
                    host::ObjectId piece;
                    if (PipeComn_MakeRouteFromPoints(*riser, from, to, letter, &piece) == 0)
                        PlanPartsJoin(group, piece, made);
                    host::ObjectId routeGroup = group;
                    PipeComn_SectionReplaceLink(routeGroup, before, startPlan, sectionParts.front(),
                                                PlanPartsMarks(before, KXCONECT_LAYER).size() > 2,
                                                letter, made);
                }
            }
        }
    }
    KxceComn_Suspend3D(0, false);
}

// The leader drag of a move with the check "引出線": the first vertex on the nearest target's
// axis, the further vertices snapped to the leader's angle step, and the size leader drawn when
// the user ends the vertices with Enter.
#include "tarvo/annotation/anno_leader_drag.h"

#include "hostutil/drag/drag.h"
#include "tarvo/annotation/anno_modify_context.h"
#include "tarvo/annotation/anno_route_place.h"
#include "tarvo/annotation/leader_settings.h"
#include "tarvo/annotation/size_leader.h"
#include "tarvo/common/resources.h"

#include "host/db/entities/polyline.h"
#include "host/editor/jig.h"
#include "host/editor/sysvars.h"

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace {

namespace annotation = tarvo::annotation;

annotation::AnnoModifyContext& LeaderContextOf(dragdata* drag)
{
    return *static_cast<annotation::AnnoModifyContext*>(drag->userData);
}

host::Polyline* LeaderPreviewOf(dragdata* drag)
{
    return drag->entities.empty() ? nullptr : host::Cast<host::Polyline>(drag->entities.front());
}

// The cursor's foot on the line from `from` in the snapped direction (the cursor itself without
// a step).
host::Point3d SnappedVertex(const host::Point3d& from, const host::Point3d& cursor, double step)
{
    if (step <= 0.5)
        return cursor;
    if (from.DistanceTo(cursor) < 0.1)
        return from;
    double degrees = std::atan2(cursor.y - from.y, cursor.x - from.x) * 180.0 / std::numbers::pi;
    if (degrees < 0)
        degrees += 360.0;
    const double snapped = SnapAngleToStep(step, degrees) * std::numbers::pi / 180.0;
    const double ux = std::cos(snapped), uy = std::sin(snapped);
    const double along = (cursor.x - from.x) * ux + (cursor.y - from.y) * uy;
    return {from.x + along * ux, from.y + along * uy, from.z};
}

void ShowVertices(host::Polyline& preview, const std::vector<host::Point3d>& points)
{
    while (preview.NumVerts() > 0)
        (void)preview.RemoveVertexAt(0);
    for (std::size_t i = 0; i < points.size(); ++i)
        (void)preview.AddVertexAt(static_cast<int>(i), {points[i].x, points[i].y});
}

void LeaderMoved(dragdata* drag)
{
    annotation::AnnoModifyContext& context = LeaderContextOf(drag);
    host::Polyline* preview = LeaderPreviewOf(drag);
    std::vector<host::Point3d>& points = context.leaderPts;
    if (preview == nullptr || points.size() < 2)
        return;
    const double step = annotation::Leader().correction;
    if (context.leaderState == 1) {
        if (context.targets.size() >= 2) {
            // The first vertex is the foot farthest from the cursor: the leader crosses them all.
            double farthest = -1.0;
            for (const host::Point3d& foot : context.feet)
                if (const double d = foot.DistanceTo(drag->point); d > farthest) {
                    farthest = d;
                    points[0] = foot;
                }
        }
        points[1] = SnappedVertex(points[0], drag->point, step);
    } else {
        const std::size_t last = points.size() - 1;
        points[last] = SnappedVertex(points[last - 1], drag->point, step);
    }
    ShowVertices(*preview, points);
}

int LeaderAccepted(dragdata* drag)
{
    annotation::AnnoModifyContext& context = LeaderContextOf(drag);
    if (drag->status == static_cast<int>(host::DragStatus::Null)) {
        if (context.leaderState != 2)
            return 0;
        context.leaderPts.pop_back();  // the vertex being placed
        (void)DrawSizeLeader(context, 0, 1);
        context.leaderState = 0;
        return 0;
    }
    if (context.leaderState == 1) {
        context.leaderState = 2;
        (void)host::SetVarPoint(L"LASTPOINT", context.leaderPts.back());
    }
    // A vertex past the thirtieth is refused; the prompt asks again.
    (void)context.AddLeaderPoint(context.leaderPts.back());
    return 1;
}

int LeaderCancelled(dragdata*)
{
    annotation::AnnoModify().leaderState = 0;
    return 0;
}

}  // namespace

int RunLeaderDrag(annotation::AnnoModifyContext& context, const host::Point3d& accepted)
{
    if (context.targets.empty())
        return -1;
    double nearest = std::numeric_limits<double>::max();
    host::Point3d first = accepted;
    for (std::size_t i = 0; i < context.targets.size(); ++i) {
        host::Point3d foot = accepted;
        (void)FootOnAxis(context.targets[i], accepted, foot);
        context.feet[i] = foot;
        if (const double d = foot.DistanceTo(accepted); d < nearest) {
            nearest = d;
            first = foot;
        }
    }
    context.leaderPts = {first, first};
    context.leaderState = 1;

    auto preview = std::make_unique<host::Polyline>();
    ShowVertices(*preview, context.leaderPts);
    (void)preview->SetColorIndex(0);
    CDrag drag;
    drag.Data().drag = &drag;
    (void)drag.Append(preview.release());
    drag.SetBasePoint(first);
    drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kAnnoLeaderSecond);
    const int result = drag.Dynamic(prompt.c_str(), &LeaderAccepted, &LeaderCancelled,
                                    &LeaderMoved, nullptr, &context, nullptr);
    context.leaderState = 0;
    return result;
}

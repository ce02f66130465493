// A box route that starts or ends on an existing pit, pipe or vertical pipe: the drag's locate
// filter, the start on a picked part (a new pit prepared where the route leaves a pipe) and the
// end on one (the following pit dropped at a pit, or put where the route meets a pipe).
#include "tarvo/rack/box/box_route_drag.h"

#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/routines/palette_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/rack/box/box_palette_values.h"
#include "tarvo/rack/box/box_slope_levels.h"
#include "tarvo/rack/box/box_view.h"
#include "tarvo/rack/box/box_view_ids.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace tarvo::rack::box {
namespace {

namespace ids = view_ids;

constexpr double kBoxDegrees = 180.0 / std::numbers::pi;

host::Point3d BoxFlat(const host::Point3d& p)
{
    return {p.x, p.y, 0.0};
}

// The pipe's two ends (its first two connection points); false without two.
bool BoxPipeEnds(host::ObjectId pipe, host::Point3d& a, host::Point3d& b)
{
    const std::vector<host::Point3d> ends = BoxSlopeMarks(pipe, KXCONECT_LAYER);
    if (ends.size() < 2)
        return false;
    a = BoxFlat(ends[0]);
    b = BoxFlat(ends[1]);
    return a.DistanceTo(b) > 0.0;
}

// The last pipe preview line of the drag; null when there is none.
host::Line* BoxPreviewLine(CDrag& drag)
{
    for (int i = drag.Length() - 1; i >= 0; --i)
        if (auto* line = dynamic_cast<host::Line*>(drag.At(i)))
            return line;
    return nullptr;
}

// Where the preview line, from its end farther from the drag point through the nearer one and
// beyond it, meets the pipe (not extended).
std::optional<host::Point3d> BoxSnapToPipe(const host::Line& line, const host::Point3d& at,
                                           const host::Point3d& a, const host::Point3d& b)
{
    host::Point3d from = BoxFlat(line.Start());
    host::Point3d to = BoxFlat(line.End());
    if (from.DistanceTo(at) < to.DistanceTo(at))
        std::swap(from, to);
    const double rx = to.x - from.x, ry = to.y - from.y;
    const double sx = b.x - a.x, sy = b.y - a.y;
    const double denominator = rx * sy - ry * sx;
    if (std::abs(denominator) < 1e-12)
        return std::nullopt;
    const double qx = a.x - from.x, qy = a.y - from.y;
    const double t = (qx * sy - qy * sx) / denominator;
    const double u = (qx * ry - qy * rx) / denominator;
    if (t < 0.0 || u < -1e-9 || u > 1.0 + 1e-9)
        return std::nullopt;
    return host::Point3d(from.x + t * rx, from.y + t * ry, 0.0);
}

// The foot of the perpendicular from p on the line a-b (extended).
host::Point3d BoxFootOnLine(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    return {a.x + t * dx, a.y + t * dy, 0.0};
}

void RememberBoxGroup(CBoxView& palette, host::ObjectId part)
{
    const host::ObjectId group = RuleComn_getGroupID(part, 1);
    if (!group.IsNull() && std::find(palette.m_groupIds.begin(), palette.m_groupIds.end(),
                                     group) == palette.m_groupIds.end())
        palette.m_groupIds.push_back(group);
}

}  // namespace

int BoxLocateAnswer(host::ObjectId entity)
{
    std::optional<std::wstring> kind;
    if (const auto link = hostutil::XDataStrings(entity, kxcomn::kLinkApp); link && !link->empty())
        kind = link->front().substr(0, link->front().find(L'|'));
    return BoxLocateTakes(kind, PipeComn_GetPartKind(entity)) ? 0 : 1;
}

void TakeLocatedBoxPart(CBoxView& palette, dragdata& drag)
{
    CDrag& owner = *drag.drag;
    const host::ObjectId part = drag.locate.ids.front();
    const host::Point3d picked =
        BoxFlat(drag.locate.points.empty() ? drag.point : drag.locate.points.front());
    const int type = PipeComn_PgetPartsType(part);
    host::Line* line = BoxPreviewLine(owner);
    const bool begun = !palette.m_ids.empty();

    BoxLocatedAngles angles;
    angles.routeAngle = host::WtoF(palette.Item(ids::kRouteAngle).Text());
    if (line != nullptr && begun && line->Start().DistanceTo(drag.point) > 0.5)
        angles.segmentDirection = std::atan2(drag.point.y - line->Start().y,
                                             drag.point.x - line->Start().x) *
                                  kBoxDegrees;
    host::Point3d point = BoxFlat(drag.point);
    if (type == 0 || type == 7) {
        point = BoxFlat(RuleComn_getInsertPos(part));
        if (auto reference = host::OpenForRead<host::BlockReference>(part))
            angles.rotation = reference->RotationRad() * kBoxDegrees;
    } else if (type == 1) {
        host::Point3d a, b;
        if (BoxPipeEnds(part, a, b)) {
            angles.pipeDirection = std::atan2(b.y - a.y, b.x - a.x) * kBoxDegrees;
            if (begun && line != nullptr) {
                point = BoxSnapToPipe(*line, BoxFlat(drag.point), a, b)
                            .value_or(BoxFlat(drag.samplePoint));
            } else {
                host::Point3d freeEnd;
                const host::Point3d reference = BoxFlat(drag.point);
                point = KxceComn_GetRoutePartEnds(part, &freeEnd, nullptr, &reference, 0) > 0
                            ? BoxFlat(freeEnd)
                            : BoxFootOnLine(reference, a, b);
            }
        }
    }
    const double angle = BoxLocatedPartAngle(type, angles);

    if (begun) {
        // The route ends on the part: no new pit at a pit or vertical pipe, the following pit
        // put where the route meets a pipe.
        RememberBoxGroup(palette, part);
        palette.endPart = part;
        palette.endPartType = type;
        owner.Terminate();
        owner.SetTerminatePoint(point);
        const int last = owner.Length() - 1;
        std::wstring tag;
        host::Entity* following = last >= 0 ? owner.At(last, nullptr, &tag) : nullptr;
        if (type == 1) {
            if (auto* pit = dynamic_cast<host::BlockReference*>(following)) {
                (void)pit->SetRotationRad(angle / kBoxDegrees);
                (void)pit->SetPosition(point);
            }
        } else if (following != nullptr && tag.starts_with(L"KV")) {
            owner.Remove(last, 1);
        }
    } else {
        // The route starts on the part; the pick commits nothing, the previews wait for the next.
        TakeOverBoxPart(palette, part, picked);
        (void)KxceComn_ShowPartAttributes(palette.kindTablePath, 8);
        palette.m_ids.push_back(part);
        RememberBoxGroup(palette, part);
        owner.locateClear();
        owner.RemoveAll(1);
        if (type == 1) {
            (void)palette.Item(ids::kPitAngle).SetText(BoxAngleText(angle));
            if (AddBoxPitPreview(palette, owner, point, L"KF", -1) == 0)
                palette.splitPipe = part;
        }
        (void)AddBoxPipePreview(palette, owner, point, point);
        (void)AddBoxPitPreview(palette, owner, point, L"KV", -1);
    }
    owner.SetBasePoint(point);
    owner.SetBaseAngle(angle);
    (void)palette.Item(ids::kRouteAngle).SetText(BoxAngleText(angle));
    (void)palette.Item(ids::kPitAngle).SetText(BoxAngleText(angle));
}

}  // namespace tarvo::rack::box

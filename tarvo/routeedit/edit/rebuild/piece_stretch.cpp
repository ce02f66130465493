// The drag preview of a route piece stretched to new ends, and the end tags of its members.
#include "tarvo/routeedit/edit/rebuild/piece_stretch.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Bends the preview by editing the members of its block in place. The block's connection points
// give its present near and far end; each member is tagged against these two, and the tag decides
// whether it stays, shifts with the far end or is stretched. Tags stay on the members as T_ATT
// data, so a later drag sample gets the first sample's answer although the geometry has moved
// since. Everything is worked out in block coordinates with the new start at the origin, and the
// reference itself is placed last.
constexpr std::wstring_view kEndTagApp = L"T_ATT";

// The comparison is strict, so a point exactly midway counts as end 2.
int NearerEnd(const host::Point3d& p, const host::Point3d& p1, const host::Point3d& p2)
{
    return p.DistanceTo(p1) < p.DistanceTo(p2) ? 1 : 2;
}

// The distance of p from the line through the origin and c, in plan; nullopt for no line.
std::optional<double> StretchAxisDistance(const host::Point3d& c, const host::Point3d& p)
{
    const double length = std::hypot(c.x, c.y);
    // An axis of no length has no direction and would divide by zero below; the caller then leaves
    // the note where it is.
    if (length == 0.0)
        return std::nullopt;
    // Cross product over axis length: c (100, 0) and p (40, 6) give |40*0 - 6*100| / 100 = 6. The
    // absolute value drops the side of the axis, which the caller chooses itself.
    return std::fabs(p.x * c.y - p.y * c.x) / length;
}

}  // namespace

int ClassifyMemberEnd(host::ObjectId member, const host::Point3d& p1, const host::Point3d& p2)
{
    int tag = -1;
    {
        // The read handle lives only in this inner block, so the member is closed again before its
        // tag is written.
        auto entity = host::OpenForRead<host::Entity>(member);
        if (!entity)
            return -1;
        // A tag already on the member wins over its geometry and is returned without being
        // rewritten.
        if (auto written = hostutil::XDataStrings(*entity, kEndTagApp); written && !written->empty())
            return host::WtoI(written->front());
        if (const auto* line = host::Cast<host::Line>(entity.get())) {
            const host::Point3d s = line->Start(), e = line->End();
            if (RuleComn_isDirection(p1, p2, s, e, true)) {
                // With ends (0, 0) and (100, 0), a line from (0, 5) to (100, 5) gives 1 and 2,
                // hence 0; one from (80, 5) to (100, 5) gives 2 twice, hence 2.
                const int ts = NearerEnd(s, p1, p2), te = NearerEnd(e, p1, p2);
                tag = ts == te ? ts : 0;
            } else {
                tag = NearerEnd(s, p1, p2);
            }
        } else if (const auto* arc = host::Cast<host::Arc>(entity.get())) {
            tag = NearerEnd(arc->Center(), p1, p2);
        } else if (const auto* circle = host::Cast<host::Circle>(entity.get())) {
            tag = NearerEnd(circle->Center(), p1, p2);
        } else {
            return -1;
        }
    }
    (void)hostutil::WriteXDataStrings(member, kEndTagApp, {std::to_wstring(tag)});
    return tag;
}

int GetLocalConnectPoints(const host::Entity& reference, std::vector<host::Point3d>& points,
                          bool transform)
{
    const auto* placed = host::Cast<host::BlockReference>(&reference);
    if (placed == nullptr)
        return -1;
    auto block = host::OpenForRead<host::BlockRecord>(placed->BlockRecordId());
    if (!block)
        return -1;
    const host::Point3d origin = block->Origin();
    // The list may already hold points on entry, so success is judged by its growth, not by its
    // being non-empty.
    const std::size_t before = points.size();
    for (const host::ObjectId id : block->EntityIds()) {
        auto point = host::OpenForRead<host::PointEntity>(id);
        if (!point || !host::EqualCaseless(point->Layer(), KXCONECT_LAYER))
            continue;
        host::Point3d local(point->Position().x - origin.x, point->Position().y - origin.y, 0.0);
        if (transform)
            local = placed->BlockTransform() * local;
        points.push_back(local);
    }
    return points.size() > before ? 0 : -1;
}

int StretchPiecePreview(host::Entity& preview, const host::Point3d& start, const host::Point3d& end)
{
    auto* placed = host::Cast<host::BlockReference>(&preview);
    if (placed == nullptr)
        return -1;
    std::vector<host::Point3d> ends;
    if (GetLocalConnectPoints(preview, ends, false) != 0)
        return -1;
    // The ids are copied out so that the block record is closed before its members are opened for
    // writing.
    host::ObjectIdList members;
    if (auto block = host::OpenForRead<host::BlockRecord>(placed->BlockRecordId()))
        members = block->EntityIds();
    else
        return -1;
    const host::Point3d first = ends.front();
    const host::Point3d s1 = ends.size() >= 2 ? ends[1] : ends.front();
    const host::Point3d c(end.x - start.x, end.y - start.y, end.z);
    // The shift shared by the far end's members: an old far end at (100, 0) and a new one at (150,
    // 20) give (50, 20) in plan.
    const host::Vector3d farMove = c - s1;
    // The notes read left to right along the new axis, on its left-hand side.
    double f = std::round(std::atan2(end.y - start.y, end.x - start.x) * 180.0 / std::numbers::pi);
    if (f < 0.0)
        f += 360.0;
    // An end straight to the left gives 180, turned to 0, so the notes go above the axis; straight
    // down gives 270, turned to 90, the same as straight up.
    if (f > 90.0 && f <= 270.0)
        f -= 180.0;
    const double side = (f + 90.0) * std::numbers::pi / 180.0;
    int connections = 0, lengths = 0;
    for (const host::ObjectId id : members) {
        // Tagging comes before the write handle is opened, because it opens the member itself and
        // may write to it.
        const int tag = ClassifyMemberEnd(id, first, s1);
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;
        if (host::Cast<host::Hatch>(entity.get()) != nullptr) {
            (void)entity->Erase();
            continue;
        }
        if (auto* line = host::Cast<host::Line>(entity.get()); line != nullptr && tag == 0) {
            (void)line->SetEnd(c + (line->End() - s1));
        } else if (tag == 2) {
            (void)entity->TransformBy(host::Matrix3d::Translation(farMove));
        }
        if (auto* text = host::Cast<host::Text>(entity.get());
            text != nullptr && host::EqualCaseless(text->Layer(), KXANNO_LAYER)) {
            if (const auto distance = StretchAxisDistance(c, text->Position())) {
                const host::Point3d at(c.x / 2 + *distance * std::cos(side),
                                       c.y / 2 + *distance * std::sin(side), c.z);
                (void)text->SetPosition(at);
                (void)text->SetAlignmentPoint(at);
            }
        }
        if (auto* point = host::Cast<host::PointEntity>(entity.get())) {
            if (host::EqualCaseless(point->Layer(), KXCONECT_LAYER)) {
                // Counted in block order, the order in which GetLocalConnectPoints listed them, so
                // the first is the near end and the second the far end used above.
                ++connections;
                if (connections == 1)
                    (void)point->SetPosition(host::Point3d(0, 0, 0));
                else if (connections == 2)
                    (void)point->SetPosition(c);
            } else if (host::EqualCaseless(point->Layer(), KXLENGTH_LAYER)) {
                if (++lengths == 2)
                    (void)point->SetPosition(c + (point->Position() - s1));
            }
        }
    }
    (void)placed->SetPosition(start);
    return 0;
}

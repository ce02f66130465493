// Connection points added to placed parts where routes meet them.
#include "tarvo/equipment/part_connect_points.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <algorithm>

namespace {

// The part's connection points in drawing coordinates, or its insertion point alone when it has
// none (then the count held before is 0, so the insertion point is added too).
struct PartPoints {
    // Positions below held are points the part already has; those from held on are still to be
    // written.
    std::vector<host::Point3d> points;
    std::size_t held = 0;
};

// Both public routines begin here and append their finds behind held, so AddNewPoints can tell new
// points from old ones by position alone.
PartPoints StartPoints(host::ObjectId part)
{
    PartPoints out;
    host::ObjectId id = part;
    (void)KxComn_GetConnectPoint(id, out.points, KXCONECT_LAYER.c_str(), nullptr);
    // Must be taken before the insertion point is pushed. A part with three points gets held 3 and
    // nothing pending; a part with none gets held 0 and one pending point.
    out.held = out.points.size();
    if (out.points.empty())
        out.points.push_back(RuleComn_getInsertPos(part));
    return out;
}

// The points from position held on become connection points of the part's definition.
void AddNewPoints(host::ObjectId part, const PartPoints& start, host::ObjectIdList* added)
{
    if (start.points.size() <= start.held)
        return;
    host::Matrix3d toBlock;
    host::ObjectId definition;
    {
        // The reference is open only inside this scope, so it is closed again before the
        // definition is opened for writing.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return;
        // A transform without an inverse gives no way back to block coordinates, so nothing is
        // added then.
        const std::optional<host::Matrix3d> inverse = reference->BlockTransform().Inverse();
        if (!inverse)
            return;
        toBlock = *inverse;
        definition = reference->BlockRecordId();
    }
    // The points go into the definition, so every reference of the same block gets them, not just
    // this part.
    auto block = host::OpenForWrite<host::BlockRecord>(definition);
    if (!block)
        return;
    for (std::size_t i = start.held; i < start.points.size(); ++i) {
        host::Point3d p = start.points[i];
        // For an unrotated, unscaled part inserted at (100, 50) whose block base is the origin, a
        // route point at (110, 50) is stored as (10, 0).
        p.TransformBy(toBlock);
        auto point = std::make_unique<host::PointEntity>(p);
        (void)point->SetLayer(KXCONECT_LAYER);
        (void)point->SetColorIndex(256);
        (void)point->SetLineWeight(host::LineWeight::ByLayer);
        (void)point->SetLinetype(L"ByLayer");
        if (auto id = block->AppendEntity(std::move(point)); id && added != nullptr)
            added->push_back(*id);
    }
}

}  // namespace

void AddRouteEndConnectPoint(host::ObjectId piece, host::ObjectId part, host::ObjectIdList* added)
{
    PartPoints start = StartPoints(part);
    host::Point3d at = RuleComn_getInsertPos(part), nearest;
    host::ObjectId route = piece;
    // A result of 0 means nearest was set. Otherwise only a pending insertion point is left to
    // write.
    if (KxComn_GetNearConnectPoint(route, at, nearest, nullptr) == 0)
        start.points.push_back(nearest);
    AddNewPoints(part, start, added);
}

void AddRouteCrossingConnectPoints(host::ObjectId piece, host::ObjectId part,
                                   host::ObjectIdList* added)
{
    PartPoints start = StartPoints(part);
    host::Point3d a, b;
    // When the piece yields no line the search is skipped, but AddNewPoints still runs for a part
    // that had no points.
    if (RuleComn_rootPoint(piece, a, b, false) == 0) {
        const host::Line route(a, b);
        std::vector<std::unique_ptr<host::Entity>> outline;
        CollectHiddenLineEntities(outline, part);
        for (const auto& member : outline) {
            std::vector<host::Point3d> crossings;
            if (host::IntersectWith(route, *member, host::Intersect::OnBothOperands, crossings) !=
                host::Status::Ok)
                continue;
            // The test runs against the growing list, so a crossing at a corner shared by two
            // outline members is added once.
            for (const host::Point3d& p : crossings)
                if (std::none_of(start.points.begin(), start.points.end(),
                                 [&](const host::Point3d& q) { return q.IsEqualTo(p); }))
                    start.points.push_back(p);
        }
    }
    AddNewPoints(part, start, added);
}

void CollectHiddenLineEntities(std::vector<std::unique_ptr<host::Entity>>& entities,
                               host::ObjectId part)
{
    std::vector<std::unique_ptr<host::Entity>> members;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference || reference->Explode(members) != host::Status::Ok)
            return;
    }
    // Only members on the hidden-line layer move to the caller; the other exploded copies are
    // destroyed with the local vector. Entries already in entities stay.
    for (auto& member : members)
        if (member && host::EqualCaseless(member->Layer(), KXHIDE_LAYER))
            entities.push_back(std::move(member));
}

void GetBlockDefinitionId(host::ObjectId& definition, host::ObjectId object)
{
    // Cleared first, so a failed open leaves the null id and not the caller's old value.
    definition = {};
    if (auto reference = host::OpenForRead<host::BlockReference>(object))
        definition = reference->BlockRecordId();
}

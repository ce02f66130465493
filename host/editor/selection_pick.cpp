#include "host/editor/selection_pick.h"

#include "host/db/block_record.h"
#include "host/db/curve.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/spatial_index.h"
#include "host/editor/xref_content.h"
#include "host/geom/extents.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace host {

namespace {

// An entity on a layer that is off or frozen is not drawn, so a pick does not find it.
bool PickSkipsHiddenLayer(const Entity& entity)
{
    auto layer = OpenForRead<LayerRecord>(entity.LayerId());
    return layer && (layer->IsOff() || layer->IsFrozen());
}

// Boxes are measured with the point tolerance; this keeps picks on a box's edge in.
constexpr double kBoxSlack = 1e-6;

// Ids of the block record's drawable entities, in drawing order.
ObjectIdList EntitiesOf(ObjectId space)
{
    Database* db = space.GetDatabase();
    if (db == nullptr)
        return {};
    auto record = db->OpenForRead<BlockRecord>(space);
    if (!record)
        return {};
    // An external reference shows the model space of the drawing it names.
    if (record->IsFromExternalReference()) {
        record.Close();
        return XrefContents(space);
    }
    return record->EntityIds();
}

Point3d Middle(const Entity& entity)
{
    if (const auto* curve = Cast<Curve>(&entity)) {
        auto start = curve->StartParam();
        auto end = curve->EndParam();
        if (start && end)
            if (auto p = curve->PointAtParam((*start + *end) / 2.0))
                return *p;
    }
    if (auto box = entity.GeomExtents(); box && box->IsValid())
        return box->Min() + (box->Max() - box->Min()) / 2.0;
    return {};
}

// How near the pick comes to what a block reference draws: a reference's box may hold the
// point far from any of its lines (a sheet frame around the whole plan), and a part drawn
// inside that box must then rank before the frame. Other entities: their pick distance.
std::optional<double> DrawnDistance(Database& db, const Entity& entity, const Point3d& point,
                                    int depth)
{
    const auto* reference = Cast<BlockReference>(&entity);
    if (reference == nullptr || depth >= 16) {
        auto hit = PickDistance(entity, point);
        return hit ? std::optional<double>(hit->distance) : std::nullopt;
    }
    std::optional<double> nearest;
    const Matrix3d xform = reference->BlockTransform();
    for (ObjectId id : EntitiesOf(reference->ReferencedBlockId())) {
        auto inner = OpenForRead<Entity>(id);
        if (!inner || !inner->IsVisible())
            continue;
        auto copy = inner->TransformedCopy(xform);
        if (!copy)
            continue;
        const auto distance = DrawnDistance(db, **copy, point, depth + 1);
        if (distance && (!nearest || *distance < *nearest))
            nearest = distance;
    }
    if (nearest)
        return nearest;
    auto hit = PickDistance(entity, point);
    return hit ? std::optional<double>(hit->distance) : std::nullopt;
}

}  // namespace

std::vector<EntityHit> EntitiesAt(ObjectId space, const Point3d& point, double aperture)
{
    std::vector<EntityHit> hits;
    Database* db = space.GetDatabase();
    if (db == nullptr)
        return hits;
    // Only entities whose box comes within the aperture can be near enough.
    SpatialIndex* index = SpatialIndexOf(space);
    ObjectIdList candidates =
        index != nullptr ? index->Query(Extents2d({point.x, point.y}, {point.x, point.y}),
                                        aperture + kBoxSlack)
                         : EntitiesOf(space);
    // An external reference's own box is empty: it is hit where the drawing it shows comes near.
    const ObjectIdList xrefInserts = XrefInsertsIn(space);
    for (ObjectId insert : xrefInserts)
        if (std::find(candidates.begin(), candidates.end(), insert) == candidates.end())
            candidates.push_back(insert);
    // Each hit with how near its drawn lines come (a block reference is hit anywhere in its box).
    std::vector<std::pair<EntityHit, double>> ranked;
    for (ObjectId id : candidates) {
        auto entity = db->OpenForRead<Entity>(id);
        if (!entity || !entity->IsVisible() || PickSkipsHiddenLayer(*entity))
            continue;
        auto hit = PickDistance(*entity, point);
        // How near the drawn lines come ranks every hit and is the hit of an external reference;
        // it is worked out once, and only for a candidate that can rank.
        const bool xref = std::find(xrefInserts.begin(), xrefInserts.end(), id) != xrefInserts.end();
        std::optional<double> drawn;
        if (xref) {
            drawn = DrawnDistance(*db, *entity, point, 0);
            hit = drawn ? std::optional<PickHit>(PickHit{*drawn, point, 0}) : std::nullopt;
        }
        if (hit && hit->distance <= aperture) {
            if (!xref)
                drawn = DrawnDistance(*db, *entity, point, 0);
            ranked.push_back({{id, *hit}, drawn.value_or(hit->distance)});
        }
    }
    // Later drawn lies on top: it wins a tie.
    std::reverse(ranked.begin(), ranked.end());
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
    });
    hits.reserve(ranked.size());
    for (const auto& [hit, drawn] : ranked)
        hits.push_back(hit);
    return hits;
}

Result<ObjectId> EntityByHandle(const Database& db, std::wstring_view handleText)
{
    auto handle = Handle::FromText(handleText);
    if (!handle)
        return Error{Status::KeyNotFound, L"not a handle: " + std::wstring(handleText)};
    auto id = db.IdFromHandle(*handle);
    if (!id)
        return Error{Status::KeyNotFound, L"no object has handle " + std::wstring(handleText)};
    if (id->IsErased())
        return Error{Status::WasErased, L"object " + std::wstring(handleText) + L" is erased"};
    if (!db.OpenForRead<Entity>(*id))
        return Error{Status::WrongKind, L"object " + std::wstring(handleText) + L" is no entity"};
    return *id;
}

Point3d RepresentativePoint(ObjectId entityId)
{
    Database* db = entityId.GetDatabase();
    if (db == nullptr)
        return {};
    auto entity = db->OpenForRead<Entity>(entityId);
    return entity ? Middle(*entity) : Point3d{};
}

Result<NestedPick> NestedByHandles(const Database& db, const std::vector<std::wstring>& handles)
{
    if (handles.empty())
        return Error{Status::InvalidInput, L"no handle to pick"};
    NestedPick pick;
    ObjectId expectedOwner;  // the block the previous reference shows
    for (std::size_t i = 0; i < handles.size(); ++i) {
        auto id = EntityByHandle(db, handles[i]);
        if (!id)
            return id.error();
        auto entity = db.OpenForRead<Entity>(*id);
        if (!entity)
            return Error{entity.status(), L"cannot open " + handles[i]};
        if (!expectedOwner.IsNull() && entity->OwnerId() != expectedOwner)
            return Error{Status::InvalidInput,
                         handles[i] + L" is not in the block of " + handles[i - 1]};
        if (i + 1 == handles.size()) {
            pick.entity = *id;
            pick.point = pick.xform * Middle(*entity);
            break;
        }
        const auto* reference = Cast<BlockReference>(entity.get());
        if (reference == nullptr)
            return Error{Status::InvalidInput, handles[i] + L" is no block reference"};
        pick.xform = pick.xform * reference->BlockTransform();
        pick.containers.insert(pick.containers.begin(), *id);
        expectedOwner = reference->ReferencedBlockId();
    }
    return pick;
}

std::optional<NestedPick> NestedAt(ObjectId space, const Point3d& point, double aperture)
{
    auto hits = EntitiesAt(space, point, aperture);
    if (hits.empty())
        return std::nullopt;
    NestedPick pick;
    pick.entity = hits.front().entity;
    pick.point = hits.front().hit.nearest;
    // Descend while the nearest is a block reference with something near inside.
    for (int depth = 0; depth < 64; ++depth) {
        auto entity = OpenForRead<Entity>(pick.entity);
        const auto* reference = entity ? Cast<BlockReference>(entity.get()) : nullptr;
        if (reference == nullptr)
            break;
        const Matrix3d xform = pick.xform * reference->BlockTransform();
        std::optional<EntityHit> best;
        for (ObjectId id : EntitiesOf(reference->ReferencedBlockId())) {
            auto inner = OpenForRead<Entity>(id);
            if (!inner || !inner->IsVisible())
                continue;
            auto copy = inner->TransformedCopy(xform);
            if (!copy)
                continue;
            auto hit = PickDistance(**copy, point);
            if (hit && hit->distance <= aperture && (!best || hit->distance <= best->hit.distance))
                best = EntityHit{id, *hit};
        }
        if (!best)
            break;
        pick.containers.insert(pick.containers.begin(), pick.entity);
        pick.xform = xform;
        pick.entity = best->entity;
        pick.point = best->hit.nearest;
    }
    return pick;
}

}  // namespace host

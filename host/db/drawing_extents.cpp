/*
 * Measures model space by merging the boxes of its entities, stores the result in the EXTMIN and
 * EXTMAX header variables, and measures a single entity under a transform. Reading the maximum
 * point refreshes both variables first. The single-entity path sends block references to their own
 * routine and other kinds through a transformed copy.
 */
#include "host/db/drawing_extents.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

namespace host {

Result<Extents3d> ModelSpaceExtents(const Database& db)
{
    // The ids are taken out in an inner scope so that the block record is closed again before its
    // entities are opened.
    ObjectIdList ids;
    {
        auto space = OpenForRead<BlockRecord>(db.ModelSpaceId());
        if (!space)
            return space.status();
        ids = space->EntityIds();
    }
    Extents3d box;
    for (ObjectId id : ids) {
        auto entity = OpenForRead<Entity>(id);
        if (!entity)
            continue;
        if (auto extents = entity->GeomExtents(); extents && extents->IsValid())
            box.AddExtents(*extents);
    }
    if (!box.IsValid())
        return Status::NullExtents;
    return box;
}

Status UpdateDrawingExtents(Database& db)
{
    auto box = ModelSpaceExtents(db);
    if (!box)
        return box.status() == Status::NullExtents ? Status::Ok : box.status();
    if (Status s = db.SetHeaderVar(L"EXTMIN", CodedValue{10, box->Min()}); s != Status::Ok)
        return s;
    return db.SetHeaderVar(L"EXTMAX", CodedValue{10, box->Max()});
}

Point3d DrawingExtentsMax(Database& db)
{
    // The status is dropped: with an empty model space the EXTMAX stored earlier is returned, and
    // the origin if that holds no point.
    UpdateDrawingExtents(db);
    const auto value = db.HeaderVar(L"EXTMAX");
    if (value) {
        if (const auto* p = std::get_if<Point3d>(&value->value))
            return *p;
    }
    return Point3d();
}

namespace {

// The entity's box under transform; the box itself transformed when the kind cannot follow it.
Result<Extents3d> TransformedExtents(const Entity& entity, const Matrix3d& transform)
{
    if (auto copy = entity.TransformedCopy(transform))
        return (*copy)->GeomExtents();
    auto box = entity.GeomExtents();
    if (box)
        box->TransformBy(transform);
    return box;
}

Result<Extents3d> ReferenceExtents(const BlockReference& reference, const Matrix3d& transform)
{
    // Tested first so that an unreadable block gives NotApplicable, not the NullExtents of a box
    // nothing was added to.
    if (!OpenForRead<BlockRecord>(reference.BlockRecordId()))
        return Status::NotApplicable;
    Extents3d box;
    ObjectIdList path;
    if (!reference.OwnerId().IsNull())
        path.push_back(reference.OwnerId());  // a block that references itself from inside
    // The block transform applies first: with an insertion at x = 10 and a transform doubling
    // sizes, a member at x = 1 lands at 22, not 12.
    detail::AddBlockExtents(reference.BlockRecordId(), transform * reference.BlockTransform(), path,
                            box);
    // Attributes hang on the reference, not the block, so they take transform without the block
    // transform.
    for (ObjectId id : reference.AttributeIds()) {
        auto attribute = OpenForRead<Attribute>(id);
        if (!attribute || attribute->IsInvisible())
            continue;
        if (auto part = TransformedExtents(*attribute, transform))
            box.AddExtents(*part);
    }
    if (!box.IsValid())
        return Status::NullExtents;
    return box;
}

}  // namespace

Result<Extents3d> GeomExtentsBestFit(const Entity& entity, const Matrix3d& transform)
{
    if (transform.IsEqualTo(Matrix3d::Identity()))
        return entity.GeomExtents();
    if (const auto* reference = dynamic_cast<const BlockReference*>(&entity))
        return ReferenceExtents(*reference, transform);
    return TransformedExtents(entity, transform);
}

}  // namespace host

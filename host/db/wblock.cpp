// Drawings from parts of a drawing (wblock) and drawings brought into a drawing (insert as a
// block, or merged into model space).
#include "host/db/block_record.h"
#include "host/db/clone.h"
#include "host/db/database.h"
#include "host/db/detail/clone_session.h"
#include "host/db/detail/database_impl.h"
#include "host/geom/matrix.h"

namespace host {

namespace {

// The origin stands in when the header variable is absent or its value is not a point.
Point3d InsertionBase(const Database& db)
{
    auto base = db.HeaderVar(L"INSBASE");
    return base ? PointOf(base->value).value_or(Point3d::kOrigin) : Point3d::kOrigin;
}

// Copies every model-space entity of source into target, a block record of destination.
Result<IdMapping> CopyModelSpace(const Database& source, Database& destination, ObjectId target)
{
    IdMapping mapping;
    detail::CloneSession session{source, destination, mapping, DuplicateRecords::Ignore};
    // Pairs the source's model space with target in the mapping before any entity is cloned, so
    // the two spaces already correspond when Translate runs.
    session.Map(source.ModelSpaceId(), target, false, false);
    const auto* space = source.Internals().PeekAs<BlockRecord>(source.ModelSpaceId());
    if (space == nullptr)
        return Error{Status::InvalidInput, L"the source drawing has no model space"};
    for (ObjectId id : space->EntityIds()) {
        if (Status s = session.CloneEntity(id, target, true); s != Status::Ok)
            return s;
    }
    // Kept until after the loop, when the mapping holds all the clones; an entity may refer to one
    // that comes later in the list.
    if (Status s = session.Translate(); s != Status::Ok)
        return s;
    return mapping;
}

}  // namespace

Result<Database> Database::Wblock(const ObjectIdList& ids, const Point3d& base) const
{
    Database result = CreateDefault();
    IdMapping mapping;
    if (Status s =
            WblockCloneObjects(ids, result.ModelSpaceId(), mapping, DuplicateRecords::Ignore);
        s != Status::Ok)
        return s;
    // Moves the copies so that base lands on the origin: with base (5,3,0) the shift is (-5,-3,0),
    // and a point at (7,3,0) ends at (2,0,0).
    if (Status s =
            detail::TransformPrimaryCopies(mapping, Matrix3d::Translation(Point3d::kOrigin - base));
        s != Status::Ok)
        return s;
    return result;
}

Result<Database> Database::Wblock(ObjectId blockRecord) const
{
    // An id this drawing does not own is InvalidInput; one it owns that is no block record gives
    // WrongKind below.
    if (!OwnsId(blockRecord))
        return Status::InvalidInput;
    const auto* block = Internals().PeekAs<BlockRecord>(blockRecord);
    if (block == nullptr)
        return Status::WrongKind;
    Database result = CreateDefault();
    IdMapping mapping;
    if (Status s = WblockCloneObjects(block->EntityIds(), result.ModelSpaceId(), mapping,
                                      DuplicateRecords::Ignore);
        s != Status::Ok)
        return s;
    // The entities keep their coordinates and the block's origin is recorded as INSBASE instead.
    // Inserting the result by name reads it back through InsertionBase, so the new block gets the
    // same origin.
    if (Status s = result.SetHeaderVar(L"INSBASE", {10, block->Origin()}); s != Status::Ok)
        return s;
    return result;
}

// Fills the named block with the source's model space. The entities are not moved; the source's
// insertion base becomes the block's origin. An existing block is emptied and refilled under its
// old id, so whatever refers to that id finds the new contents.
Result<ObjectId> Database::Insert(std::wstring_view blockName, const Database& source, bool)
{
    if (blockName.empty() || &source.Internals() == &Internals())
        return Error{Status::InvalidInput, L"insert needs a block name and another drawing"};
    const Point3d base = InsertionBase(source);
    ObjectId block;
    if (const auto* existing = Internals().Record(DatabaseRoot::BlockTable, blockName)) {
        const auto* existingBlock = Cast<BlockRecord>(static_cast<const TypedObject*>(existing));
        // Layouts are block records too, so without this test a name matching one would have its
        // contents erased below.
        if (existingBlock == nullptr || existingBlock->IsLayout())
            return Error{Status::InvalidInput,
                         L"block \"" + std::wstring(blockName) + L"\" is a layout"};
        block = existing->Id();
        if (Status s = detail::EraseBlockEntities(*this, block); s != Status::Ok)
            return s;
        auto redefined = OpenForWrite<BlockRecord>(block);
        if (!redefined)
            return redefined.status();
        if (Status s = redefined->SetOrigin(base); s != Status::Ok)
            return s;
        // Closed before CopyModelSpace adds entities to this same record; the table is closed in
        // the other branch for the same reason, ahead of the copy.
        redefined.Close();
    } else {
        // The origin is set while the record is still held here, so it need not be opened again
        // once the table has taken ownership.
        auto record = std::make_unique<BlockRecord>(blockName);
        (void)record->SetOrigin(base);
        auto table = OpenForWrite<BlockTable>(BlockTableId());
        if (!table)
            return table.status();
        auto added = table->Add(std::move(record));
        if (!added)
            return added;
        block = *added;
        table.Close();
    }
    auto copied = CopyModelSpace(source, *this, block);
    if (!copied)
        return copied.error();
    return block;
}

Status Database::Insert(const Matrix3d& transform, const Database& source, bool)
{
    if (&source.Internals() == &Internals())
        return Status::InvalidInput;
    // The source's INSBASE is not consulted on this path; a caller who wants it honoured must
    // build the offset into transform.
    auto copied = CopyModelSpace(source, *this, ModelSpaceId());
    if (!copied)
        return copied.status();
    return detail::TransformPrimaryCopies(*copied, transform);
}

}  // namespace host

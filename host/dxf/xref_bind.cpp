#include "host/dxf/xref_bind.h"

#include "host/db/block_record.h"
#include "host/db/clone.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/xref_graph.h"
#include "host/dxf/xref_read.h"

namespace host::dxf {

namespace xref_bind_detail {

Status BindOne(Database& db, const XrefNode& node)
{
    auto read = ReadXrefDrawing(db, node);
    if (!read)
        return read.status();
    const Database& source = read.value().db;
    ObjectIdList ids;
    {
        auto space = source.OpenForRead<BlockRecord>(source.ModelSpaceId());
        if (!space)
            return space.status();
        ids = space->EntityIds();
    }
    {
        // the copies go into a block that no longer waits for a file
        auto block = db.OpenForWrite<BlockRecord>(node.block);
        if (!block)
            return block.status();
        for (const ObjectId id : block->EntityIds())
            if (auto old = db.OpenForWrite<Entity>(id))
                (void)old->Erase();
        const std::int16_t flags = block->BlockFlags().value_or(block_flags::kExternalReference);
        if (const Status status = block->SetBlockFlags(
                static_cast<std::int16_t>(flags & ~(block_flags::kExternalReference |
                                                    block_flags::kOverlay)));
            status != Status::Ok)
            return status;
    }
    IdMapping mapping;
    return source.WblockCloneObjects(ids, node.block, mapping, DuplicateRecords::Ignore);
}

}  // namespace xref_bind_detail

Result<XrefBinding> BindXrefs(Database& db)
{
    auto graph = XrefGraph(db);
    if (!graph)
        return graph.error();
    XrefBinding binding;
    for (std::size_t i = 1; i < graph.value().size(); ++i) {
        const XrefNode& node = graph.value()[i];
        if (!node.resolved || xref_bind_detail::BindOne(db, node) != Status::Ok) {
            binding.unresolved.push_back(node.name);
            continue;
        }
        ++binding.bound;
    }
    return binding;
}

Result<int> ExplodeBoundReferences(Database& db)
{
    ObjectIdList references;
    {
        auto space = db.OpenForRead<BlockRecord>(db.ModelSpaceId());
        if (!space)
            return space.status();
        for (const ObjectId id : space->EntityIds()) {
            auto reference = db.OpenForRead<BlockReference>(id);
            if (!reference)
                continue;
            auto block = db.OpenForRead<BlockRecord>(reference->BlockRecordId());
            if (block && block->GetXrefStatus() == XrefStatus::Bound)
                references.push_back(id);
        }
    }
    int exploded = 0;
    for (const ObjectId id : references) {
        std::vector<std::unique_ptr<Entity>> parts;
        {
            auto reference = db.OpenForRead<BlockReference>(id);
            if (!reference || reference->Explode(parts) != Status::Ok)
                continue;
        }
        auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
        if (!space)
            return space.status();
        for (auto& part : parts)
            (void)space->AppendEntity(std::move(part));
        if (auto reference = db.OpenForWrite<BlockReference>(id))
            (void)reference->Erase();
        ++exploded;
    }
    return exploded;
}

}  // namespace host::dxf

/*
 * Lists a drawing and its external references by one pass over the block table, keeping the blocks
 * whose status is resolved or unresolved. The result is a flat list that records no links between
 * references. XrefLayerName works on names alone and needs no database.
 */
#include "host/db/xref_graph.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

namespace host {

Result<std::vector<XrefNode>> XrefGraph(const Database& db)
{
    auto table = OpenForRead<BlockTable>(db.BlockTableId());
    if (!table)
        return Error{table.status(), L"the drawing's block table cannot be read"};
    std::vector<XrefNode> nodes;
    XrefNode self;
    self.name = db.FileName();
    self.path = db.FileName();
    self.resolved = true;
    nodes.push_back(std::move(self));
    for (const ObjectId id : table->Records()) {
        auto block = OpenForRead<BlockRecord>(id);
        // A record that cannot be opened is left out; only an unreadable table fails the call.
        if (!block)
            continue;
        const XrefStatus status = block->GetXrefStatus();
        if (status != XrefStatus::Resolved && status != XrefStatus::Unresolved)
            continue;
        XrefNode node;
        node.name = block->Name();
        node.path = block->PathName();
        node.block = id;
        node.resolved = status == XrefStatus::Resolved;
        // A block with no insertion, or whose first one cannot be opened, still gets its node,
        // with the transform left at its default.
        const ObjectIdList references = block->BlockReferenceIds();
        if (!references.empty())
            if (auto reference = OpenForRead<BlockReference>(references.front()))
                node.transform = reference->BlockTransform();
        nodes.push_back(std::move(node));
    }
    return nodes;
}

std::wstring XrefLayerName(std::wstring_view xref, std::wstring_view layer)
{
    std::wstring name(xref);
    name += L'|';
    name += layer;
    return name;
}

}  // namespace host

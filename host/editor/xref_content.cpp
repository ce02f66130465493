#include "host/editor/xref_content.h"

#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/change_stamps.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>
#include <memory>

namespace host {

namespace {

struct XrefDrawing {
    std::unique_ptr<Database> drawing;  // null: the file was not found or not read
};

std::map<ObjectId, XrefDrawing>& XrefDrawings()
{
    static std::map<ObjectId, XrefDrawing> drawings;
    return drawings;
}

// The external-reference blocks of a drawing's block table as of the table's change stamp: every
// pick walks them, and a table of a part-per-block drawing holds hundreds of other blocks, new
// ones made while a preview is dragged. A record added, changed or erased stamps the table and
// itself, so a new stamp of the table opens again only the records stamped since the last look.
struct XrefBlocksKept {
    std::uint64_t tableStamp = 0;
    std::uint64_t lookedAt = 0;  // the drawing's change count at the last look
    ObjectIdList blocks;
    std::vector<std::pair<ObjectId, bool>> seen;  // each record in table order, and whether external
};

std::map<ObjectId, XrefBlocksKept>& XrefBlocksByTable()
{
    static std::map<ObjectId, XrefBlocksKept> kept;
    return kept;
}

// Whether none of the drawing's changes since the last look is or was an external reference's
// block, so that the kept list stands: a drag's preview adds blocks at each cursor move, and a walk
// of the whole table at each made every pick cost the drawing's block count. False when the
// drawing no longer remembers that far back.
bool NoXrefAmongChanges(Database& db, const XrefBlocksKept& kept)
{
    const auto since = ChangedSince(db, kept.lookedAt);
    if (!since)
        return false;
    return std::none_of(since->begin(), since->end(), [&](ObjectId id) {
        return IsXrefBlock(id) ||
               std::find(kept.blocks.begin(), kept.blocks.end(), id) != kept.blocks.end();
    });
}

const ObjectIdList& XrefBlocksOf(Database& db)
{
    const ObjectId tableId = db.BlockTableId();
    const std::uint64_t stamp = ChangeCountOf(tableId);
    auto [found, added] = XrefBlocksByTable().try_emplace(tableId);
    XrefBlocksKept& kept = found->second;
    if (!added && kept.tableStamp == stamp)
        return kept.blocks;
    if (!added && NoXrefAmongChanges(db, kept)) {
        kept.tableStamp = stamp;
        kept.lookedAt = db.ChangeCount();
        return kept.blocks;
    }
    std::vector<std::pair<ObjectId, bool>> seen;
    kept.blocks.clear();
    if (auto table = db.OpenForRead<BlockTable>(tableId)) {
        const ObjectIdList records = table->Records(true);
        seen.reserve(records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            const ObjectId block = records[i];
            bool xref = false;
            if (!added && i < kept.seen.size() && kept.seen[i].first == block &&
                ChangeCountOf(block) <= kept.lookedAt) {
                xref = kept.seen[i].second;
            } else {
                auto record = OpenForRead<BlockRecord>(block);  // an erased one does not open
                xref = record && record->IsFromExternalReference();
            }
            seen.emplace_back(block, xref);
            if (xref)
                kept.blocks.push_back(block);
        }
    }
    kept.seen = std::move(seen);
    kept.tableStamp = stamp;
    kept.lookedAt = db.ChangeCount();
    return kept.blocks;
}

}  // namespace

bool IsXrefBlock(ObjectId block)
{
    auto record = OpenForRead<BlockRecord>(block);
    return record && record->IsFromExternalReference();
}

ObjectIdList XrefContents(ObjectId xrefBlock)
{
    auto found = XrefDrawings().find(xrefBlock);
    if (found == XrefDrawings().end()) {
        XrefDrawing entry;
        auto record = OpenForRead<BlockRecord>(xrefBlock);
        Database* referring = xrefBlock.GetDatabase();
        if (record && record->IsFromExternalReference() && referring != nullptr) {
            const auto file = FindXrefFile(record->PathName(), referring->FileName());
            if (!file) {
                LogLine(L"external reference \"" + record->PathName() + L"\" not found");
            } else if (auto read = dxf::Read(*file)) {
                entry.drawing = std::make_unique<Database>(std::move(read->db));
            } else {
                LogLine(read.error().message);
            }
        }
        found = XrefDrawings().emplace(xrefBlock, std::move(entry)).first;
    }
    const Database* drawing = found->second.drawing.get();
    if (drawing == nullptr)
        return {};
    auto space = OpenForRead<BlockRecord>(drawing->ModelSpaceId());
    return space ? space->EntityIds() : ObjectIdList{};
}

int ReloadXrefs(const ObjectIdList& blocks)
{
    ObjectIdList reloaded;
    for (ObjectId block : blocks) {
        if (!IsXrefBlock(block) ||
            std::find(reloaded.begin(), reloaded.end(), block) != reloaded.end())
            continue;
        XrefDrawings().erase(block);
        (void)XrefContents(block);
        reloaded.push_back(block);
    }
    return static_cast<int>(reloaded.size());
}

ObjectIdList XrefInsertsIn(ObjectId space)
{
    ObjectIdList inserts;
    Database* db = space.GetDatabase();
    if (db == nullptr)
        return inserts;
    for (ObjectId block : XrefBlocksOf(*db)) {
        auto record = OpenForRead<BlockRecord>(block);
        if (!record || !record->IsFromExternalReference())
            continue;
        for (ObjectId reference : record->BlockReferenceIds()) {
            auto insert = OpenForRead<Entity>(reference);
            if (insert && insert->OwnerId() == space)
                inserts.push_back(reference);
        }
    }
    return inserts;
}

namespace state {
void ResetXrefContents()
{
    XrefDrawings().clear();
    XrefBlocksByTable().clear();
}
}  // namespace state

}  // namespace host

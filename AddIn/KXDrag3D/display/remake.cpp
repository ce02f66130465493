/*
 * Erases the 3D blocks that can be rebuilt and reports the program blocks to the 3D view.
 * Remake3dModel first collects the references to erase, then erases them, brings the screen up to
 * date, and passes the program blocks through Notify3dView, which turns ids into change records.
 * The drag handlers use that last function directly.
 */
#include "AddIn/KXDrag3D/display/remake.h"

#include "AddIn/KXDrag3D/app/module_bindings.h"

#include "hostutil/blocks.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <string_view>

namespace kxdrag3d {
namespace {

constexpr std::wstring_view k3dBlockPrefix = L"_KX_3D";

std::wstring BlockNameOf(host::ObjectId id)
{
    // The lookup returns 0 on success; any other result gives an empty name.
    wchar_t name[512] = {};
    return ApiComn_GetIDByBlockName(id, name) == 0 ? std::wstring(name) : std::wstring();
}

bool OnKeptLayer(const host::Entity& reference)
{
    return host::EqualCaseless(reference.Layer(), kKeptLayer3d);
}

// The one reference of each 3D block, unless it lies on the kept layer.
host::ObjectIdList Lone3dReferences(const host::Database& db)
{
    host::ObjectIdList references;
    auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
    if (!table)
        return references;
    // Walks a copy of the ids with the table closed, so the table is not held while blocks and
    // references are opened.
    const host::ObjectIdList blocks = table->Records();
    table.Close();
    for (const host::ObjectId blockId : blocks) {
        auto block = host::OpenForRead<host::BlockRecord>(blockId);
        if (!block || !std::wstring_view(block->Name()).starts_with(k3dBlockPrefix))
            continue;
        const host::ObjectIdList refs = block->BlockReferenceIds(true);
        block.Close();
        // A block with no reference has nothing to erase, and one with several is left alone.
        if (refs.size() != 1)
            continue;
        auto reference = host::OpenForRead<host::Entity>(refs.front());
        if (reference && !OnKeptLayer(*reference))
            references.push_back(refs.front());
    }
    return references;
}

// The model space's program blocks: references with KX_LINK and KX_ATTR.
host::ObjectIdList ProgramBlocks(const host::Database& db)
{
    host::ObjectIdList blocks;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return blocks;
    for (const host::ObjectId id : space->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        // Both kinds of program data are required; a reference with only one of them is passed
        // over.
        if (entity && host::Cast<host::BlockReference>(entity.get()) != nullptr &&
            hostutil::HasXData(id, kxcomn::kLinkApp) &&
            hostutil::HasXData(id, kxcomn::kAttributeApp))
            blocks.push_back(id);
    }
    return blocks;
}

}  // namespace

int Remake3dModel()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return 0;
    // The whole list is gathered before the first erase, so the walk over the block table never
    // meets its own changes.
    const host::ObjectIdList erased = Lone3dReferences(*db);
    for (const host::ObjectId id : erased) {
        (void)RuleComn_eraseAll(id);
        (void)RuleComn_blockRefresh(id);
    }
    // The erased blocks leave the screen before the 3D view is asked to build.
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->FlushGraphics();
    host::UpdateDisplay();
    // Without the export nothing is reported, but the erasing has been done and its count is still
    // returned.
    if (HasViewChangeReport()) {
        host::ObjectIdList blocks = ProgramBlocks(*db);
        if (!blocks.empty())
            (void)Notify3dView(blocks, 0);
    }
    // Counts the references handed to the erase, whatever the erase itself answered.
    return static_cast<int>(erased.size());
}

// The list is emptied even when the report fails, so a caller that needs the ids afterwards must
// keep a copy.
bool Notify3dView(host::ObjectIdList& ids, int kind)
{
    ViewChangeList records;
    records.reserve(ids.size());
    for (const host::ObjectId id : ids) {
        ViewChange record;
        record.id = id;
        // An id without a block name still gets a record, with the name empty, so records and ids
        // stay one to one.
        record.blockName = BlockNameOf(id);
        record.mode = kind;
        records.push_back(std::move(record));
    }
    ids.clear();
    return ReportViewChanges(records);
}

}  // namespace kxdrag3d

/*
 * Erases route parts along with blocks no longer used, makes references redraw, reads display
 * properties and shifts the lines inside a block. The work on parts is in the namespace functions,
 * and most of the RuleComn functions wrap them in a guard that turns an exception into a fixed
 * result code. Objects are opened for short spans and closed before another step opens them again,
 * an order that changes here have to keep.
 */
#include "kxcomn/data/route/route_upkeep.h"

#include "hostutil/blocks.h"
#include "hostutil/blocks_core.h"
#include "kxcomn/data/route/group_edits.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <string>

namespace {

// The entity gives its linetype by name, so the id is looked up in the table of the entity's own
// database. Null when it is in no database, the table does not open or the name is not found.
host::ObjectId LinetypeIdOf(const host::Entity& entity)
{
    host::Database* db = entity.GetDatabase();
    if (db == nullptr)
        return {};
    auto table = host::OpenForRead<host::SymbolTable>(db->LinetypeTableId());
    if (!table)
        return {};
    auto id = table->GetId(entity.Linetype());
    return id ? *id : host::ObjectId();
}

// Erases an anonymous block once no reference to it is left.
void EraseUnusedBlock(host::ObjectId block)
{
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    if (record && !record->HasReferences())
        record->Erase();
}

}  // namespace

namespace kxcomn::route {

void EraseRoutePart(host::ObjectId id)
{
    // This handle closes again at once, so the part is not held open while its group is edited.
    if (!host::OpenForRead<host::Entity>(id))
        return;
    // The part leaves its group while it still exists, as the group is found through the part's
    // id.
    const host::ObjectId group = FirstRouteGroup(id, 0);
    if (!group.IsNull())
        RemoveFromGroup(group, id);
    auto entity = host::OpenForWrite<host::Entity>(id);
    if (!entity)
        return;
    auto* reference = host::Cast<host::BlockReference>(entity.get());
    if (reference == nullptr) {
        entity->Erase();
        return;
    }
    // Name, block id and database are read now, because the reference is closed by the time the
    // block is dealt with.
    const std::wstring name = hostutil::BlockNameOf(*reference).value_or(std::wstring());
    const host::ObjectId block = reference->BlockRecordId();
    const bool inWorking = entity->GetDatabase() == host::WorkingDatabase();
    entity->Erase();
    // Closing completes the erasure before the block is checked for remaining references.
    entity.Close();
    // A name with a leading asterisk, such as "*U12", marks an anonymous block, which is erased by
    // id. A named block is looked up by name alone, with no database given, so this is done only
    // for parts of the working database.
    if (!name.empty() && name.front() == L'*')
        EraseUnusedBlock(block);  // also in another drawing, where references may remain
    else if (!name.empty() && inWorking)
        (void)hostutil::EraseBlockIfUnused(name);
}

// True means that the object could be opened for writing; one that is not a block reference is
// left unchanged and still gives true.
bool RedrawReference(host::ObjectId id)
{
    auto object = host::OpenForWrite<host::DbObject>(id);
    if (!object)
        return false;
    if (auto* reference = host::Cast<host::BlockReference>(object.get())) {
        // Setting the same position is a change the host records (with undo) and redraws.
        reference->SetPosition(reference->Position());
    }
    return true;
}

std::optional<DisplayProperties> DisplayPropertiesOf(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return std::nullopt;
    return DisplayProperties{entity->LayerId(), LinetypeIdOf(*entity),
                             static_cast<std::int16_t>(entity->ColorIndex()),
                             entity->GetLineWeight()};
}

}  // namespace kxcomn::route

// The result is 0 even when there was nothing to erase.
int RuleComn_eraseAll(host::ObjectId id) noexcept
{
    return host::Guarded(0, [&] {
        kxcomn::route::EraseRoutePart(id);
        return 0;
    });
}

int RuleComn_blockRefresh(host::ObjectId id) noexcept
{
    // Here 0 stands for success, so the bool is turned round; an exception counts as 1.
    return host::Guarded(1, [&] { return kxcomn::route::RedrawReference(id) ? 0 : 1; });
}

int RuleComn_rootProperty(host::ObjectId id, host::ObjectId& layer, host::ObjectId& linetype,
                          int& colourIndex, host::LineWeight& weight) noexcept
{
    return host::Guarded(-1, [&] {
        const auto properties = kxcomn::route::DisplayPropertiesOf(id);
        if (!properties)
            return -1;
        // The outputs are set only after all the properties have been read, so on -1 they keep the
        // caller's values.
        layer = properties->layer;
        linetype = properties->linetype;
        colourIndex = properties->colourIndex;
        weight = properties->weight;
        return 0;
    });
}

// Moves the ends of the lines in the definition, so other references to that block change too, and
// repeated calls add up. The offsets apply in the block's own coordinates.
int RuleComn_rootHide(host::ObjectId reference, host::Point3d startOffset,
                      host::Point3d endOffset) noexcept
{
    return host::Guarded(-1, [&] {
        host::ObjectIdList members;
        {
            // This scope closes the reference and the definition before the lines are edited and
            // the reference is opened for writing.
            auto opened = host::OpenForRead<host::Entity>(reference);
            if (!opened)
                return -1;
            const auto* blockRef = host::Cast<host::BlockReference>(opened.get());
            if (blockRef == nullptr)
                return -1;
            auto block = host::OpenForRead<host::BlockRecord>(blockRef->BlockRecordId());
            if (!block)
                return -1;
            members = block->EntityIds();
        }
        for (host::ObjectId member : members) {
            // Members that are not lines do not open as such and are passed over.
            auto line = host::OpenForWrite<host::Line>(member);
            if (!line)
                continue;
            const host::Point3d s = line->Start();
            const host::Point3d e = line->End();
            // Only x and y move: a start at (0, 0, 5) with the offset (10, 2, 3) goes to (10, 2,
            // 5).
            line->SetStart(host::Point3d(s.x + startOffset.x, s.y + startOffset.y, s.z));
            line->SetEnd(host::Point3d(e.x + endOffset.x, e.y + endOffset.y, e.z));
        }
        (void)kxcomn::route::RedrawReference(reference);
        return 0;
    });
}

bool RuleComn_kikiHide(host::ObjectId, host::ObjectId) noexcept
{
    return true;
}

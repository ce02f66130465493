#include "AddIn/KxXrefCommands/drawing/layout_entities.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/symbol_table.h"

namespace kxxref {

namespace {
const host::ObjectIdList kNone;
}  // namespace

LayoutEntities::LayoutEntities(const host::Database& db)
{
    auto table = db.OpenForRead<host::SymbolTable>(db.BlockTableId());
    if (!table)
        return;
    for (host::ObjectId blockId : table->Records()) {
        auto block = db.OpenForRead<host::BlockRecord>(blockId);
        if (!block || !block->IsLayout())
            continue;
        for (host::ObjectId id : block->EntityIds())
            if (auto entity = db.OpenForRead<host::Entity>(id))
                m_byLayer[host::ToUpperWide(entity->Layer())].push_back(id);
    }
}

const host::ObjectIdList& LayoutEntities::OnLayer(std::wstring_view layerName) const
{
    const auto found = m_byLayer.find(host::ToUpperWide(layerName));
    return found != m_byLayer.end() ? found->second : kNone;
}

}  // namespace kxxref

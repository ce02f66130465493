// The entities a copy of a drawing's model space takes.
#include "AddIn/shared/model_space_copy.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/xref_content.h"

namespace kxaddin {

std::optional<host::ObjectIdList> ModelSpaceEntitiesToCopy(
    const host::Database& db, const std::function<bool(host::ObjectId)>& takes, int& error)
{
    if (!db.OpenForRead<host::SymbolTable>(db.BlockTableId())) {
        error = 1;
        return std::nullopt;
    }
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space) {
        error = 2;
        return std::nullopt;
    }
    const host::ObjectIdList ids = space->EntityIds();
    space.Close();
    host::ObjectIdList taken;
    for (host::ObjectId id : ids) {
        host::ObjectId dictionary;
        {
            auto entity = db.OpenForRead<host::Entity>(id);
            if (!entity)
                continue;
            if (const auto* reference = host::Cast<host::BlockReference>(entity.get()))
                if (host::IsXrefBlock(reference->BlockRecordId()))
                    continue;
            dictionary = entity->ExtensionDictionary();
        }
        if (!takes(id))
            continue;
        taken.push_back(id);
        if (auto owned = host::OpenForWrite<host::Dictionary>(dictionary))
            owned->SetTreatElementsAsHard(true);
    }
    return taken;
}

}  // namespace kxaddin

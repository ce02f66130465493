// The empty marker of a replaced section route symbol.
#include "tarvo/equipment/engine/section_symbol_marker.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

namespace tarvo::equipment {

bool RestoreAsEmptyMarker(host::ObjectId symbol)
{
    auto reference = host::OpenAs<host::BlockReference>(symbol, host::OpenMode::Write, true);
    if (!reference)
        return false;
    if (!reference->IsErased())
        return true;
    // A definition still shown by other references stays as it is.
    if (auto block = host::OpenAs<host::BlockRecord>(reference->BlockRecordId(),
                                                         host::OpenMode::Write, true);
        block && block->IsErased()) {
        (void)block->Erase(false);
        for (const host::ObjectId member : block->EntityIds(false))
            if (auto entity = host::OpenForWrite<host::Entity>(member))
                (void)entity->Erase();
    }
    return reference->Erase(false) == host::Status::Ok;
}

}  // namespace tarvo::equipment

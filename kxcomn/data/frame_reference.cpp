/*
 * Walks the model space of a drawing in entity order and stops at the first reference of the frame
 * block.
 */
#include "kxcomn/data/frame_reference.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

namespace kxcomn {

host::ObjectId FindFrameReference(const host::Database& db)
{
    auto modelSpace = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!modelSpace)
        return {};
    for (const host::ObjectId id : modelSpace->EntityIds()) {
        // Empty for an id that does not open as a block reference, so it is tested before the
        // name.
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (reference && host::EqualCaseless(reference->BlockName(), kFrameBlockName))
            return id;
    }
    return {};
}

}  // namespace kxcomn

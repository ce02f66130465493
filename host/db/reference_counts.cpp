// The live reference count of block definitions, kept as entities enter the drawing, are erased
// or unerased, are replaced in their slot or point at another block.
#include "host/db/detail/database_impl.h"

#include "host/db/entity.h"

#include <cassert>

namespace host::detail {

void CountBlockReference(DatabaseImpl& db, const DbObject* object, int delta)
{
    if (object == nullptr || object->IsErased())
        return;
    const auto* entity = Cast<Entity>(static_cast<const TypedObject*>(object));
    if (entity == nullptr)
        return;
    const ObjectId block = entity->ReferencedBlockId();
    if (block.IsNull())
        return;
    if (delta > 0) {
        ++db.referenceCounts[block];
        return;
    }
    auto counted = db.referenceCounts.find(block);
    assert(counted != db.referenceCounts.end() && counted->second > 0 &&
           "a reference is uncounted only after it was counted");
    if (counted != db.referenceCounts.end() && --counted->second == 0)
        db.referenceCounts.erase(counted);
}

}  // namespace host::detail

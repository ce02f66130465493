// The live references of block definitions, kept as entities enter the drawing, are erased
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
        db.referencesOf[block].Insert(object->Id().Slot(), db.slots.size());
        return;
    }
    auto listed = db.referencesOf.find(block);
    assert(listed != db.referencesOf.end() && listed->second.Contains(object->Id().Slot()) &&
           "a reference is uncounted only after it was counted");
    if (listed == db.referencesOf.end())
        return;
    listed->second.Erase(object->Id().Slot());
    if (listed->second.Empty())
        db.referencesOf.erase(listed);
}

}  // namespace host::detail

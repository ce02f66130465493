#include "host/db/change_stamps.h"

#include "host/db/detail/database_impl.h"

namespace host {

std::uint64_t ChangeCountOf(ObjectId id)
{
    const detail::DatabaseImpl* db = detail::FindDatabase(id.DatabaseSerial());
    if (db == nullptr || id.Slot() >= db->slotChangedAt.size())
        return 0;
    return db->slotChangedAt[id.Slot()];
}

}  // namespace host

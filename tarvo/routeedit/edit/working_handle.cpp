#include "tarvo/routeedit/edit/working_handle.h"

#include "host/db/database.h"

#include <optional>

namespace tarvo::routeedit {

host::ObjectId WorkingObjectOfHandle(const std::wstring& text)
{
    host::Database* db = host::WorkingDatabase();
    const std::optional<host::Handle> handle = host::Handle::FromText(text);
    if (db == nullptr || !handle)
        return {};
    const auto id = db->IdFromHandle(*handle);
    return id && !id->IsErased() ? *id : host::ObjectId();
}

}  // namespace tarvo::routeedit

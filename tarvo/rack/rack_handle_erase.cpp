// Erasing objects by handle text.
#include "tarvo/rack/rack_handle_erase.h"

#include "host/db/database.h"
#include "host/db/object.h"
#include "host/db/open.h"

namespace tarvo::rack {

// Takes each text through handle, object id and write access, and moves on to the next text at the
// first step that fails. The working database decides where handles are looked up, so a caller
// must make the right drawing the working one first.
int EraseObjectsByHandles(const host::StringList& handles)
{
    host::Database* const db = host::WorkingDatabase();
    if (db == nullptr)
        return 0;
    int erased = 0;
    for (const std::wstring& text : handles) {
        const auto handle = host::Handle::FromText(text);
        if (!handle)
            continue;
        const auto id = db->IdFromHandle(*handle);
        if (!id.HasValue())
            continue;
        auto object = host::OpenForWrite<host::DbObject>(*id);
        if (object && object->Erase() == host::Status::Ok)
            ++erased;
    }
    return erased;
}

}  // namespace tarvo::rack

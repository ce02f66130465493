#include "AddIn/KxSupport/geom/drawing_tables.h"

#include "host/db/database.h"
#include "host/db/symbol_table.h"

namespace kxsupport {

bool FindLayer(std::wstring_view name, host::ObjectId& id)
{
    id = {};
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    auto table = db->OpenForRead<host::LayerTable>(db->LayerTableId());
    if (!table)
        return false;
    // The table compares names without regard to case.
    auto found = table->GetId(name);
    if (!found)
        return false;
    id = *found;
    return true;
}

}  // namespace kxsupport

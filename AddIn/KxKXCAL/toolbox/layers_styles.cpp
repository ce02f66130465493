#include "AddIn/KxKXCAL/toolbox/layers_styles.h"

#include "kxcomn/ui/attribute_items.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"

#include <memory>

namespace {

// The record of the table whose name equals name, both upper-cased.
bool FindRecord(host::ObjectId tableId, std::wstring_view name, host::ObjectId& id)
{
    auto table = host::OpenForRead<host::SymbolTable>(tableId);
    if (!table)
        return false;
    const std::wstring wanted = host::ToUpperWide(name);
    for (const host::ObjectId record : table->Records()) {
        auto symbol = host::OpenForRead<host::SymbolRecord>(record);
        if (symbol && host::ToUpperWide(symbol->Name()) == wanted) {
            id = record;
            return true;
        }
    }
    return false;
}

}  // namespace

bool CalComn_FindLayer(std::wstring_view name, host::ObjectId& id)
{
    host::Database* db = host::WorkingDatabase();
    return db != nullptr && FindRecord(db->LayerTableId(), name, id);
}

bool CalComn_GetOrCreateLayer(std::wstring_view name, host::ObjectId& id)
{
    id = host::ObjectId{};
    if (CalComn_FindLayer(name, id))
        return true;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    const kxcomn::CurrentDocumentWriteLock lock;
    auto table = host::OpenForWrite<host::LayerTable>(db->LayerTableId());
    if (!table)
        return false;
    auto added = table->Add(std::make_unique<host::LayerRecord>(name));
    if (!added)
        return false;  // the refused record went with its owner
    id = *added;
    return true;
}

bool CalComn_FindTextStyle(std::wstring_view name, host::ObjectId& id)
{
    host::Database* db = host::WorkingDatabase();
    return db != nullptr && FindRecord(db->TextStyleTableId(), name, id);
}

// Record names and ids, read without opening (the records may be open elsewhere).
#include "host/db/entities/record_names.h"

#include "host/db/detail/database_impl.h"
#include "host/db/symbol_table.h"

namespace host::records {

std::wstring NameOf(ObjectId record)
{
    const auto* r = Cast<SymbolRecord>(static_cast<TypedObject*>(detail::PeekObject(record)));
    return r != nullptr ? r->Name() : std::wstring();
}

ObjectId IdOf(const Database* db, DatabaseRoot table, std::wstring_view name)
{
    if (db == nullptr || name.empty())
        return {};
    const SymbolRecord* r = db->Internals().Record(table, name);
    return r != nullptr ? r->Id() : ObjectId{};
}

}  // namespace host::records

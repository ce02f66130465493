// Reading the TABLES section: each table and its symbol records.
#include "host/dxf/detail/reader_state.h"

#include "host/base/text.h"
#include "host/db/symbol_table.h"
#include "host/dxf/common_groups.h"

namespace host::dxf::detail {

namespace {

// Turns the records of the TABLES section into symbol tables and their records in the database.
// ReadTables carries one piece of state through the section, the id of the open table: StartTable
// sets it on TABLE, ENDTAB clears it, and what comes between goes to AddTableRecord. A table that
// is unknown or cannot be added leaves the id null, so its records are skipped with a warning each
// and the tables after it are still read.
std::optional<DatabaseRoot> RootOfTable(std::wstring_view name)
{
    static const std::pair<const wchar_t*, DatabaseRoot> kTables[] = {
        {L"BLOCK_RECORD", DatabaseRoot::BlockTable}, {L"LAYER", DatabaseRoot::LayerTable},
        {L"LTYPE", DatabaseRoot::LinetypeTable},     {L"STYLE", DatabaseRoot::TextStyleTable},
        {L"DIMSTYLE", DatabaseRoot::DimStyleTable},  {L"APPID", DatabaseRoot::RegAppTable},
        {L"VIEW", DatabaseRoot::ViewTable},          {L"UCS", DatabaseRoot::UcsTable},
        {L"VPORT", DatabaseRoot::ViewportTable},
    };
    for (const auto& [table, root] : kTables) {
        if (EqualCaseless(name, table))
            return root;
    }
    return std::nullopt;
}

}  // namespace

bool Reader::ReadTables()
{
    ObjectId table;
    return ForEachRecord([&](std::string_view type, RawRecord& record) {
        if (type == "TABLE") {
            table = StartTable(record);
        } else if (type == "ENDTAB") {
            table = {};
        } else if (!table.IsNull()) {
            AddTableRecord(table, record);
        } else {
            Warn(record, L"a record outside any table: skipped");
        }
        return true;
    });
}

ObjectId Reader::StartTable(const RawRecord& record)
{
    const std::wstring name = NameOf(record);
    auto root = RootOfTable(name);
    if (!root) {
        Warn(record, L"unknown table " + QuotedExcerpt(name) + L": skipped");
        return {};
    }
    // A table the database already has is filled as it stands: the record's handle and
    // NoteIdentity apply only to a table added below.
    if (ObjectId existing = m_db.RootId(*root); !existing.IsNull())
        return existing;
    auto added = m_db.AddObject(CreateSymbolTable(name), {}, HandleFor(record));
    if (!added) {
        Warn(record, L"table not added (" + std::wstring(StatusName(added.status())) + L")");
        return {};
    }
    (void)m_db.SetRootId(*root, *added);
    NoteIdentity(*added, record);
    return *added;
}

void Reader::AddTableRecord(ObjectId tableId, RawRecord& record)
{
    auto table = m_db.OpenForWrite<SymbolTable>(tableId);
    if (!table)
        return;
    const ClassInfo* cls = ClassFor(record.type);
    std::unique_ptr<TypedObject> created = cls != nullptr ? cls->Create() : nullptr;
    // created keeps ownership until the checks pass, so a record of the wrong class is freed by
    // the early return.
    auto* symbol = Cast<SymbolRecord>(created.get());
    if (symbol == nullptr || !symbol->IsKindOf(table->RecordType())) {
        Warn(record, L"not a record of this table: skipped");
        return;
    }
    // created lets go before owned takes the same object; with two owners it would be deleted
    // twice.
    created.release();
    std::unique_ptr<SymbolRecord> owned(symbol);
    const std::wstring name = NameOf(record);
    if (Status s = owned->SetName(name); s != Status::Ok) {
        Warn(record, L"bad record name " + QuotedExcerpt(name) + L": skipped");
        return;
    }
    // Needs owned, which is empty once Add has taken the record by move.
    GatherTableRecordGroups(record.fields, owned->Class().Name());
    auto added = table->Add(std::move(owned), HandleFor(record), NameSource::File);
    if (!added) {
        Warn(record, L"record " + QuotedExcerpt(name) + L" not added (" +
                         std::wstring(StatusName(added.status())) + L")");
        return;
    }
    // Closed here and not at the end of the scope, so that Finish runs without this function
    // holding the table open for writing.
    table.Close();
    Finish(*added, record);
}

}  // namespace host::dxf::detail

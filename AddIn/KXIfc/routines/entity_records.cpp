/*
 * Writes a list of texts as extended data, takes one value out of an attribute record, and finds
 * the single reference of a piece's 3D block. The functions share no state and do not call one
 * another.
 */
#include "AddIn/KXIfc/routines/entity_records.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/string_utils.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

namespace kxifc {

int SetXDataStrings(host::DbObject& object, const std::wstring& app, const host::StringList& texts)
{
    if (host::Database* db = object.GetDatabase())
        (void)host::RegisterApp(*db, app);
    host::CodedList chain{{1001, app}};
    for (const std::wstring& text : texts)
        chain.push_back({1000, text});
    (void)object.SetXData(std::move(chain));
    return 0;
}

std::wstring AttrValueFromArray(const host::StringList& record, const std::wstring& attributeId)
{
    CAttributeData attributes;
    const int at = attributes.FindAtt(&record, attributeId);
    if (at < 0 || static_cast<std::size_t>(at) >= record.size())
        return {};
    // An item "SSL0|600." splits at the bar into two fields and gives "600."; fewer than two
    // fields give the empty text.
    host::StringList fields;
    (void)KxComn_GetSplitString(record[static_cast<std::size_t>(at)].c_str(), fields, nullptr, L"|");
    return fields.size() >= 2 ? fields[1] : std::wstring{};
}

int FindModelReference(host::ObjectId piece, host::ObjectId& out)
{
    host::Database* db = piece.GetDatabase();
    if (db == nullptr)
        return -1;
    auto table = host::OpenForRead<host::BlockTable>(db->BlockTableId());
    if (!table)
        return -1;
    auto block = table->GetId(L"_KX_3D" + piece.GetHandle().ToText());
    table.Close();
    if (!block)
        return -1;
    auto record = host::OpenForRead<host::BlockRecord>(*block);
    if (!record)
        return -1;
    const host::ObjectIdList references = record->BlockReferenceIds(true);
    // With several references nothing tells which one is the model, so that counts as not found,
    // just like none, and out keeps the value the caller gave it.
    if (references.size() != 1)
        return -1;
    out = references.front();
    return 0;
}

}  // namespace kxifc

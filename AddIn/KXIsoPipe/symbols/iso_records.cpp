/*
 * Reads and writes the extended-data records by which isometric objects are known. KX_LINK,
 * KX_ATTR and KX_ISOMETRIC sit on the entity itself, while KX_ELEMENT and KX_PROG_PARTS sit on the
 * block behind a reference, which BlockOf looks up. LinkFields and JoinedFields are a pair: split,
 * change a field, join and write back.
 */
#include "AddIn/KXIsoPipe/symbols/iso_records.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

namespace kxisopipe {

namespace {

constexpr wchar_t kLinkApp[] = L"KX_LINK";
constexpr wchar_t kAttributeApp[] = L"KX_ATTR";
constexpr wchar_t kIsometricApp[] = L"KX_ISOMETRIC";
constexpr wchar_t kProgPartsApp[] = L"KX_PROG_PARTS";

// A null id stands for anything that cannot be opened as a block reference, and callers test for
// it.
host::ObjectId BlockOf(host::ObjectId reference)
{
    auto opened = host::OpenForRead<host::BlockReference>(reference);
    return opened ? opened->BlockRecordId() : host::ObjectId{};
}

}  // namespace

void CopyIsoRecords(host::ObjectId source, host::ObjectId target)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(source, kLinkApp, link) == hostutil::XDataRead::Found)
        (void)hostutil::WriteXDataStrings(target, kLinkApp, link);
    host::StringList attributes;
    if (hostutil::ReadXDataStrings(source, kAttributeApp, attributes) ==
        hostutil::XDataRead::Found) {
        // Added to the local copy, so the source's own record does not change.
        attributes.push_back(kIsoAttributeElement);
        (void)hostutil::WriteXDataStrings(target, kAttributeApp, attributes);
    }
}

void SetElementRecord(host::ObjectId reference, const std::wstring& partName)
{
    if (partName.empty())
        return;
    const host::ObjectId block = BlockOf(reference);
    // The record belongs to the block definition, so all references to that block share the name.
    if (!block.IsNull())
        (void)hostutil::WriteXDataStrings(block, kKxElementApp, {partName});
}

std::wstring IsometricRecordText(int viewCode, double angleDegrees, int reversed)
{
    return host::Format(L"%d|%.2f|%d", viewCode, angleDegrees, reversed);
}

void WriteIsometricRecord(host::ObjectId symbol, int viewCode, double angleDegrees)
{
    (void)hostutil::WriteXDataStrings(symbol, kIsometricApp,
                                      {IsometricRecordText(viewCode, angleDegrees)});
}

host::StringList LinkFields(host::ObjectId id)
{
    host::StringList strings;
    if (hostutil::ReadXDataStrings(id, kLinkApp, strings) != hostutil::XDataRead::Found ||
        strings.empty())
        return {};
    host::StringList fields = host::Split(strings.front(), L"|");
    // The bar closing the record would otherwise count as one more field. Only one is dropped:
    // "1|a||" keeps its empty third field, and JoinedFields gives the same text back.
    if (!fields.empty() && fields.back().empty())
        fields.pop_back();
    return fields;
}

std::wstring JoinedFields(const host::StringList& fields)
{
    std::wstring joined;
    // A bar follows the last field too, so a record that lacked its final bar gains one when it is
    // written back.
    for (const std::wstring& field : fields)
        joined += field + L"|";
    return joined;
}

int ReadProgPartsRecord(host::ObjectId reference, host::StringList& strings)
{
    strings.clear();
    const host::ObjectId block = BlockOf(reference);
    if (block.IsNull())
        return -1;
    return hostutil::ReadXDataStrings(block, kProgPartsApp, strings) == hostutil::XDataRead::Found
               ? 0
               : -1;
}

// More than a question: a false answer for an existing block also removes its definition, so call
// it only where the block may go.
bool BlockHasLayerEntity(std::wstring_view blockName, std::wstring_view layer)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    host::ObjectId block;
    if (auto table = db->OpenForRead<host::BlockTable>(db->BlockTableId()))
        if (auto found = table->GetId(blockName))
            block = found.ValueOr(host::ObjectId{});
    if (block.IsNull())
        return false;
    // The ids are copied out first, so the block record is no longer open for reading when it is
    // opened for writing below.
    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        members = record->EntityIds();
    for (host::ObjectId member : members)
        if (auto entity = host::OpenForRead<host::Entity>(member))
            if (host::EqualCaseless(entity->Layer(), layer))
                return true;
    // An empty block, or one with no member that can be opened, ends here as well.
    if (auto record = host::OpenForWrite<host::BlockRecord>(block))
        (void)record->Erase();
    return false;
}

}  // namespace kxisopipe

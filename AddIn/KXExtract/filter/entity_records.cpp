#include "AddIn/KXExtract/filter/entity_records.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <variant>

namespace kxextract {

namespace {

constexpr int kStringGroup = 1000;

// The application's string elements in order; its 1001 group is not one of them.
host::StringList StringElements(const host::DbObject& object, std::wstring_view app)
{
    host::StringList strings;
    host::CodedList values = object.XData(app);
    for (host::CodedValue& value : values)
        if (value.code == kStringGroup)
            if (auto* text = std::get_if<std::wstring>(&value.value))
                strings.push_back(std::move(*text));
    return strings;
}

}  // namespace

std::optional<EntityRecords> ReadEntityRecords(host::ObjectId entity)
{
    auto opened = host::OpenForRead<host::Entity>(entity);
    if (!opened)
        return std::nullopt;
    EntityRecords records;
    records.layer = opened->Layer();
    if (const auto* reference = host::Cast<host::BlockReference>(opened.get()))
        if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
            records.blockName = block->Name();
    const host::StringList link = StringElements(*opened, L"KX_LINK");
    records.hasLink = !link.empty();
    if (records.hasLink)
        records.link = host::Split(link.front(), L"|");
    records.attr = StringElements(*opened, L"KX_ATTR");
    records.hasAttr = !records.attr.empty();
    return records;
}

}  // namespace kxextract

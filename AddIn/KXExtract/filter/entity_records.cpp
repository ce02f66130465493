#include "AddIn/KXExtract/filter/entity_records.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <variant>

namespace kxextract {

namespace {

constexpr int kAppGroup = 1001;
constexpr int kStringGroup = 1000;

// The string elements of KX_LINK and KX_ATTR, in order, from one read of the extended data.
void ReadRecords(const host::DbObject& object, host::StringList& link, host::StringList& attr)
{
    host::CodedList values = object.XData();
    host::StringList* into = nullptr;
    for (host::CodedValue& value : values) {
        auto* text = std::get_if<std::wstring>(&value.value);
        if (value.code == kAppGroup) {
            into = text == nullptr                          ? nullptr
                   : host::EqualCaseless(*text, L"KX_LINK") ? &link
                   : host::EqualCaseless(*text, L"KX_ATTR") ? &attr
                                                            : nullptr;
        } else if (value.code == kStringGroup && into != nullptr && text != nullptr) {
            into->push_back(std::move(*text));
        }
    }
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
    host::StringList link;
    ReadRecords(*opened, link, records.attr);
    records.hasLink = !link.empty();
    if (records.hasLink)
        records.link = host::Split(link.front(), L"|");
    records.hasAttr = !records.attr.empty();
    return records;
}

}  // namespace kxextract

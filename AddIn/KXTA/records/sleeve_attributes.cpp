/*
 * Maps a sleeve record to and from the bar-separated KX_ATTR strings of an entity. Writing passes
 * each template row through SleeveAttributeValue and stores the resulting list in one go; reading
 * splits each item and takes over the keys it knows. Sizes are stored as whole numbers, so a size
 * read back may differ slightly from the one computed.
 */
#include "AddIn/KXTA/records/sleeve_attributes.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace kxta {

namespace {

constexpr wchar_t kAttributeApp[] = L"KX_ATTR";

// The sleeve types whose S120 carries both sizes.
bool HasTwoSizes(int sleeveType) { return sleeveType == 2 || sleeveType == 4; }

std::wstring SizeText(const SleeveRecord& sleeve)
{
    // A sleeve of 245 by 164.3 is written as "245x164"; ReadSleeveAttributes splits at the same
    // letter x.
    if (HasTwoSizes(sleeve.sleeveType))
        return host::Format(L"%.0fx%.0f", sleeve.sizeX, sleeve.sizeY);
    return host::Format(L"%.0f", sleeve.sizeX);
}

}  // namespace

std::wstring SleeveAttributeValue(const SleeveTemplateRow& row, const SleeveRecord& sleeve)
{
    const std::wstring& id = row.attributeId;
    if (id == L"S120")
        return SizeText(sleeve);
    if (id == L"SLV1")
        return sleeve.usageSymbol;
    if (id == L"SLV2")
        return host::Format(L"%0d", sleeve.sleeveType);
    if (id == L"SLV3")
        return host::Format(L"%f", sleeve.beamWidth);
    if (id == L"SLV4")
        return host::Format(L"%f", sleeve.angle);
    if (id == L"S401")
        return host::Format(L"%f", sleeve.bottomLevel);
    const std::wstring* text = id == L"S011"   ? &sleeve.s011
                               : id == L"S004" ? &sleeve.s004
                               : id == L"S015" ? &sleeve.s015
                               : id == L"S330" ? &sleeve.s330
                                               : nullptr;
    // An id not handled above, or a record text that is empty, keeps the value already in the row.
    return text != nullptr && !text->empty() ? *text : row.value;
}

bool ReadSleeveAttributes(host::ObjectId id, SleeveRecord& sleeve)
{
    host::StringList items;
    if (hostutil::ReadXDataStrings(id, kAttributeApp, items) != hostutil::XDataRead::Found)
        return false;
    // Only SLV2 to SLV4 set this. S120, S011 and S401 are also read from route pieces, so they do
    // not prove a sleeve. The record may have been changed even when the answer is false.
    bool isSleeve = false;
    std::vector<std::wstring> fields;
    for (const std::wstring& item : items) {
        // An item without a value field is skipped; fields after the second are ignored.
        if (SplitFields(item, L"|", fields) < 2)
            continue;
        const std::wstring& key = fields[0];
        const std::wstring& value = fields[1];
        if (key == L"S120") {
            std::vector<std::wstring> sizes;
            const int parts = SplitFields(value, L"x", sizes);
            // "200x150" sets both sizes, while "200" sets only the first and leaves sizeY as the
            // caller passed it.
            if (parts == 2) {
                sleeve.sizeX = host::WtoF(sizes[0]);
                sleeve.sizeY = host::WtoF(sizes[1]);
            } else if (parts == 1) {
                sleeve.sizeX = host::WtoF(sizes[0]);
            }
        } else if (key == L"SLV1") {
            sleeve.usageSymbol = value;
        } else if (key == L"S011") {
            sleeve.s011 = value;
        } else if (key == L"SLV2") {
            sleeve.sleeveType = host::WtoL(value);
            isSleeve = true;
        } else if (key == L"S401") {
            sleeve.bottomLevel = host::WtoF(value);
        } else if (key == L"SLV3") {
            sleeve.beamWidth = host::WtoF(value);
            isSleeve = true;
        } else if (key == L"SLV4") {
            sleeve.angle = host::WtoF(value);
            isSleeve = true;
        }
    }
    return isSleeve;
}

bool WriteSleeveAttributes(host::ObjectId id, std::vector<SleeveTemplateRow>& rows,
                           const SleeveRecord& sleeve)
{
    host::StringList items;
    for (SleeveTemplateRow& row : rows) {
        // Written into the caller's own rows. Because empty texts fall back to the row's value,
        // rows reused for another sleeve could hand it this one's texts; start each sleeve from
        // the template's values.
        row.value = SleeveAttributeValue(row, sleeve);
        items.push_back(SleeveTemplateItem(row));
    }
    // Taken after the items are built and held until the function returns, so it covers the write
    // itself.
    const kxcomn::CurrentDocumentWriteLock lock;
    return hostutil::WriteXDataStrings(id, kAttributeApp, items) == hostutil::XDataWrite::Written;
}

}  // namespace kxta

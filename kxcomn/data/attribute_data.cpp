// CAttributeData: the class itself, records of entities into the table and the table back into
// records.
#include "kxcomn/data/attribute_data.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_id_tables.h"
#include "kxcomn/data/detail/attribute_fields.h"

#include "host/base/format.h"
#include "host/base/result.h"

#include <memory>
#include <optional>

namespace kxcomn {
namespace {

// Frees a caller's string arrays, last to first, and empties the array so that no pointer to a
// freed array stays behind.
void DeleteLists(StringListArray& lists)
{
    while (!lists.empty()) {
        delete lists.back();
        lists.pop_back();
    }
}

// A field of an item trimmed of white space at both ends; empty when the item is too short.
std::wstring TrimmedField(const AttributeItem& item, int index)
{
    return index < static_cast<int>(item.size()) ? host::Trim(item[index]) : std::wstring();
}

}  // namespace

}  // namespace kxcomn

CAttributeData::CAttributeData() = default;

CAttributeData::~CAttributeData() = default;

const host::ClassInfo& CAttributeData::Type()
{
    static const host::ClassInfo& info =
        host::ClassInfo::Register({L"CAttributeData", L"", &host::TypedObject::Type(),
                                   &host::CreateInstance<CAttributeData>});
    return info;
}

const host::ClassInfo& CAttributeData::Class() const
{
    return Type();
}

int CAttributeData::ReadData(const host::ObjectId& id) noexcept
{
    return ReadData(host::ObjectIdList{id});
}

int CAttributeData::ReadData(const host::ObjectIdList& ids) noexcept
{
    return host::Guarded(0, [&] {
        FreeData(0);
        // The title table is read once for the whole call, on the first record that needs it.
        std::optional<kxcomn::AttributeTitles> titles;
        for (const host::ObjectId& id : ids) {
            host::StringList record;
            if (GetExtensionElementData(id, record) != 0 || record.empty())
                continue;
            if (!titles)
                titles = kxcomn::AttributeTitles::Load();
            AppendRecordPart(record, *titles);
        }
        return 0;
    });
}

int CAttributeData::ReadData3(const host::ObjectId& id, kxcomn::StringListArray* lists) noexcept
{
    if (lists == nullptr)
        return -1;
    return host::Guarded(0, [&] {
        FreeData(0);
        auto record = std::make_unique<host::StringList>();
        GetExtensionElementData(id, *record);
        lists->push_back(record.get());
        record.release();
        return 0;
    });
}

int CAttributeData::GetExtensionElementData(host::ObjectId id, host::StringList& out) noexcept
{
    return host::Guarded(-1, [&] {
        return static_cast<int>(hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, out, true));
    });
}

void CAttributeData::SetAttributeDataArray2(const host::StringList& list)
{
    AppendRecordPart(list, kxcomn::AttributeTitles::Load());
}

void CAttributeData::AppendRecordPart(const host::StringList& list,
                                      const kxcomn::AttributeTitles& titles)
{
    if (list.empty())
        return;
    // Element 0: count (not needed: every further element is an item), part name, scale.
    const host::StringList head = kxcomn::detail::SplitAtBars(list[0], 3);
    kxcomn::AttributePart part;
    part.reserve(list.size() - 1);
    for (std::size_t i = 1; i < list.size(); ++i) {
        const host::StringList fields = kxcomn::detail::SplitAtBars(list[i], 6);
        part.push_back({head[1], head[2], titles.Title(fields[0]), fields[0], fields[1], fields[2],
                        fields[3], fields[4], fields[5]});
    }
    m_attTable.push_back(std::move(part));
}

host::StringList CAttributeData::SetAttributeDataArray1(const kxcomn::AttributePart& items) const
{
    host::StringList list;
    if (items.empty())
        return list;
    using kxcomn::TrimmedField;
    const auto& first = items.front();
    list.push_back(host::Format(L"%d|%s|%s|", static_cast<int>(items.size()),
                                TrimmedField(first, kxcomn::kItemPartName),
                                TrimmedField(first, kxcomn::kItemScale)));
    for (const auto& item : items) {
        list.push_back(host::Format(
            L"%s|%s|%s|%s|%s|%s|", TrimmedField(item, kxcomn::kItemId),
            TrimmedField(item, kxcomn::kItemValue), TrimmedField(item, kxcomn::kItemType),
            TrimmedField(item, kxcomn::kItemInput), TrimmedField(item, kxcomn::kItemNumber),
            TrimmedField(item, kxcomn::kItemDisplay)));
    }
    return list;
}

int CAttributeData::WriteData(const kxcomn::AttributeTable& table,
                              kxcomn::StringListArray& lists) noexcept
{
    return host::Guarded(0, [&] {
        for (const auto& part : table) {
            auto list = std::make_unique<host::StringList>(SetAttributeDataArray1(part));
            lists.push_back(list.get());
            list.release();
        }
        return 0;
    });
}

int CAttributeData::WriteDataFree(kxcomn::StringListArray& lists) noexcept
{
    kxcomn::DeleteLists(lists);
    return 0;
}

void CAttributeData::FreeData3(kxcomn::StringListArray& lists) noexcept
{
    kxcomn::DeleteLists(lists);
}

void CAttributeData::FreeData(int mode) noexcept
{
    if (mode == 0 || mode == 2)
        m_attTable.clear();
}

void CAttributeData::InitData(int mode) noexcept
{
    FreeData(mode);
}

void CAttributeData::ExchangeArrangeData(kxcomn::AttributeTable& /*first*/,
                                         kxcomn::AttributeTable& /*second*/) noexcept
{
}

// CAttributeData: common items, the attribute titles that several parts share, counted.
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>

namespace {

// Common-list entries: [count, key, value].
constexpr int kCount = 0;
constexpr int kKey = 1;

const std::wstring& FieldOr(const host::StringList& fields, int index, const std::wstring& empty)
{
    return index < static_cast<int>(fields.size()) ? fields[index] : empty;
}

}  // namespace

void CAttributeData::CommonItemCopy(const kxcomn::AttributeTable& source,
                                    kxcomn::AttributeTable& target)
{
    target = source;
}

void CAttributeData::CommonItemCreate(int /*unused*/, kxcomn::AttributeTable& /*unusedTable*/,
                                      const kxcomn::AttributeTable& source,
                                      kxcomn::AttributeTable& target)
{
    const std::wstring empty;
    kxcomn::AttributeTable sorted;
    for (const auto& part : source) {
        kxcomn::AttributePart items;
        for (const auto& item : part) {
            const std::wstring& number = FieldOr(item, kxcomn::kItemNumber, empty);
            // Before the first item whose number is not below this one's: equal numbers end in
            // the reverse of their source order.
            const auto at = std::find_if(items.begin(), items.end(), [&](const auto& other) {
                return host::CompareCaseless(FieldOr(other, kxcomn::kItemNumber, empty), number) >=
                       0;
            });
            items.insert(at, item);
        }
        sorted.push_back(std::move(items));
    }
    target = std::move(sorted);
}

int CAttributeData::CommonItemSearch(const kxcomn::AttributeTable& table,
                                     kxcomn::CommonItemList& common)
{
    const std::wstring empty;
    for (const auto& part : table) {
        for (const auto& item : part)
            AddCommonData(common, FieldOr(item, kxcomn::kItemTitle, empty),
                          FieldOr(item, kxcomn::kItemInput, empty));
    }
    return static_cast<int>(table.size());
}

void CAttributeData::AddCommonData(kxcomn::CommonItemList& common, const std::wstring& key,
                                   const std::wstring& value)
{
    const std::wstring empty;
    const auto keyOf = [&](const host::StringList& entry) -> const std::wstring& {
        return FieldOr(entry, kKey, empty);
    };
    const auto found = std::find_if(common.begin(), common.end(), [&](const auto& entry) {
        return host::EqualCaseless(keyOf(entry), key);
    });
    if (found != common.end()) {
        found->resize(std::max<std::size_t>(found->size(), 1));
        (*found)[kCount] = host::Format(L"%d", host::WtoI((*found)[kCount]) + 1);
        return;
    }
    const auto greater = std::find_if(common.begin(), common.end(), [&](const auto& entry) {
        return host::CompareCaseless(keyOf(entry), key) > 0;
    });
    common.insert(greater, host::StringList{L"1", key, value});
}

void CAttributeData::AddCommon(kxcomn::CommonItemList& common, const std::wstring& key,
                               const std::wstring& value)
{
    AddCommonData(common, key, value);
}

int CAttributeData::CheckCommon(const kxcomn::CommonItemList& common, const std::wstring& key) const
{
    const std::wstring empty;
    for (const auto& entry : common) {
        if (host::EqualCaseless(FieldOr(entry, kKey, empty), key))
            return host::WtoI(FieldOr(entry, kCount, empty));
    }
    return 0;
}

void CAttributeData::DeleteCPtrArray1(kxcomn::AttributePart& items)
{
    items.clear();
}

void CAttributeData::DeleteCPtrArray2(kxcomn::AttributeTable& table)
{
    table.clear();
}

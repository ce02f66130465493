// The hand-over items of a drawn part's KX_ATTR list.
#include "tarvo/common/routines/handover_items.h"

#include "tarvo/common/records/attribute_table_record.h"
#include "tarvo/common/records/attribute_values.h"


#include "host/base/format.h"

namespace tarvo {

namespace {

constexpr wchar_t kCategoryId[] = L"S501";
constexpr wchar_t kMidCodeId[] = L"S502";
constexpr wchar_t kSystemId[] = L"S008";
constexpr wchar_t kLineId[] = L"S037";
constexpr wchar_t kNameId[] = L"SNAM";
constexpr wchar_t kAreaId[] = L"S966";
constexpr wchar_t kSizeId[] = L"S120";
constexpr wchar_t kPortSizesId[] = L"SSP1";
constexpr wchar_t kUnset[] = L"-";
// The take-off's work classes (large, middle), work subject and take-off code: the palettes give
// no value of their own, so a part carries them unset ("-", a code the parameter table names)
// until the user sets them, and the area take-off reads every one.
constexpr struct {
    const wchar_t* id;
    int type;
} kUnsetTakeOffItems[] = {{L"ST01", 9}, {L"ST02", 9}, {L"S50A", 9}, {L"S315", 2}};

// The header's count ("count|part name|scale|") follows the rows the list holds.
void Recount(host::StringList& list)
{
    if (list.empty())
        return;
    std::wstring& header = list.front();
    const std::size_t bar = header.find(L'|');
    if (bar != std::wstring::npos)
        header = std::to_wstring(list.size() - 1) + header.substr(bar);
}

// The row is appended as "<ID>|<value>|<type>|1|99|<display>|" when the list lacks it.
void SetOrAppend(host::StringList& list, const std::wstring& id, const std::wstring& value,
                 int type, int display)
{
    if (SetAttributeValue(list, id, value))
        return;
    list.push_back(host::Format(L"%s|%s|%d|1|99|%d|", id, value, type, display));
}

}  // namespace

HandoverValues ReadHandoverValues(const std::function<std::wstring(const std::wstring&)>& valueOf)
{
    return {valueOf(kCategoryId), valueOf(kMidCodeId), valueOf(kSystemId), valueOf(kLineId),
            valueOf(kNameId)};
}

HandoverValues ReadHandoverValuesOfTable(const std::wstring& tableFile)
{
    const host::StringList record = FirstAttrTableRecord(tableFile, 1.0);
    return ReadHandoverValues(
        [&record](const std::wstring& id) { return AttributeValue(record, id).value_or(L""); });
}

HandoverValues HandoverValuesLacking(const host::StringList& list, const host::StringList& carried)
{
    HandoverValues values = ReadHandoverValues([&list, &carried](const std::wstring& id) {
        return AttributeValue(list, id).value_or(L"").empty()
                   ? AttributeValue(carried, id).value_or(L"")
                   : std::wstring();
    });
    values.name.clear();
    return values;
}

void SetHandoverItems(host::StringList& list, const HandoverValues& values,
                      const std::wstring& size)
{
    if (list.empty())
        return;
    const struct {
        const wchar_t* id;
        const std::wstring& value;
        int type;
    } given[] = {{kCategoryId, values.category, 9},
                 {kMidCodeId, values.midCode, 1},
                 {kSystemId, values.system, 9},
                 {kLineId, values.line, 1}};
    for (const auto& item : given)
        if (!item.value.empty())
            SetOrAppend(list, item.id, item.value, item.type, 1);
    if (!values.name.empty() && AttributeValue(list, kNameId).value_or(L"").empty())
        SetOrAppend(list, kNameId, values.name, 1, 1);
    if (!AttributeValue(list, kAreaId))
        SetOrAppend(list, kAreaId, L"", 2, 1);
    for (const auto& item : kUnsetTakeOffItems)
        if (AttributeValue(list, item.id).value_or(L"").empty())
            SetOrAppend(list, item.id, kUnset, item.type, 1);
    if (!size.empty()) {
        (void)SetAttributeValue(list, kSizeId, size);
        SetOrAppend(list, kPortSizesId, size, 1, 0);
    }
    Recount(list);
}

}  // namespace tarvo

// Attribute item setters of attribute lists in memory.
#include "tarvo/duct/core/attr_setters.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/library/table_memo.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Rows of the parameter table: attribute ID, code, text.
constexpr std::size_t kParameterColumns = 3;

// The key of a row: ID and text in upper case (ASCII and full-width letters, which is what
// caseless equality folds), joined by a line end, which no field can hold.
std::wstring ParameterKey(std::wstring_view attributeId, std::wstring_view text)
{
    std::wstring key = host::ToUpperWide(attributeId);
    key += L'\n';
    key += host::ToUpperWide(text);
    return key;
}

// The parameter table for look-ups: one {key, code} row per table row of three columns or more,
// sorted by key with equal keys in file order, so that a look-up is a binary search that finds
// the first matching row of the file.
std::vector<host::StringList> ReadParameterIndex(const std::wstring& path)
{
    std::vector<host::StringList> rows = tarvo::duct::ReadRowTable(path);
    std::vector<host::StringList> index;
    index.reserve(rows.size());
    for (host::StringList& row : rows) {
        if (row.size() < kParameterColumns)
            continue;  // a short row never matches
        index.push_back({ParameterKey(row[0], row[2]), std::move(row[1])});
    }
    std::stable_sort(
        index.begin(), index.end(),
        [](const host::StringList& a, const host::StringList& b) { return a[0] < b[0]; });
    return index;
}

std::wstring Trimmed(std::wstring text)
{
    DuctCore_TrimDecimalText(text, false);
    return text;
}

}  // namespace

namespace tarvo::duct {

void SetOrAppendAttr(host::StringList& list, const std::wstring& attributeId,
                     const std::wstring& value, std::wstring_view appendFormat)
{
    const CAttributeData attributes;
    if (attributes.SetAtAtt(&list, attributeId, value) == 0)
        return;
    const std::wstring format(appendFormat);
    list.push_back(format.find(L"%s") != format.rfind(L"%s")
                       ? host::Format(format.c_str(), attributeId.c_str(), value.c_str())
                       : host::Format(format.c_str(), value.c_str()));
}

std::wstring AttrItemValue(const host::StringList& list, const std::wstring& attributeId)
{
    const CAttributeData attributes;
    std::wstring element;
    if (attributes.GetAtAtt(&list, attributeId, element) != 0)
        return {};
    host::StringList fields;
    if (KxComn_GetSplitString(element.c_str(), fields, nullptr, L"|") != 0 || fields.size() < 2)
        return {};
    return fields[1];
}

}  // namespace tarvo::duct

using tarvo::duct::SetOrAppendAttr;

void DuctCore_SetAttrSELV(host::StringList& list, std::wstring value)
{
    SetOrAppendAttr(list, L"SELV", Trimmed(std::move(value)), L"SELV|%s|6|1|99|1|");
}

void DuctCore_SetAttrSELD(host::StringList& list, std::wstring value)
{
    SetOrAppendAttr(list, L"SELD", Trimmed(std::move(value)), L"SELD|%s|6|1|99|1|");
}

void DuctCore_SetAttrSFLN(host::StringList& list, std::wstring value)
{
    SetOrAppendAttr(list, L"SFLN", value, L"SFLN|%s|2|1|99|1|");
}

void DuctCore_SetAttrS008(host::StringList& list, std::wstring value)
{
    SetOrAppendAttr(list, L"S008", Trimmed(std::move(value)), L"S008|%s|9|1|99|1|");
}

void DuctCore_SetAttrSTYP(host::StringList& list, std::wstring value)
{
    SetOrAppendAttr(list, L"STYP", Trimmed(std::move(value)), L"STYP|%s|1|1|99|1|");
}

void DuctCore_SetAttrSZAI(host::StringList& list, std::wstring value)
{
    SetOrAppendAttr(list, L"SZAI", Trimmed(std::move(value)), L"SZAI|%s|1|1|99|1|");
}

void DuctCore_SetAttrP01(host::StringList& list, std::wstring value)
{
    SetOrAppendAttr(list, L"$P01", Trimmed(std::move(value)), L"$P01|%s|6|0|99|0|");
}

void DuctCore_SetAttrSVNO(host::StringList& list, std::wstring value)
{
    SetOrAppendAttr(list, L"SVNO", value, L"SVNO|%s|1|1|99|0|");
}

void DuctCore_SetAttrS402(host::StringList& list, double value)
{
    SetOrAppendAttr(list, L"S402", Trimmed(tarvo::DerivedText(value)), L"S402|%s|6|1|99|1|");
}

void DuctCore_SetAttrBD1(host::StringList& list, int flag)
{
    if (flag == 0)
        return;
    SetOrAppendAttr(list, L"$BD1", host::Format(L"%d", flag), L"$BD1|%s|1|1|99|0|");
}

void DuctCore_SetAttrS458(host::StringList& list, std::wstring material)
{
    std::wstring code;
    if (!DuctCore_LookupAttrParameter(L"S458", material, code) || code.empty())
        return;
    SetOrAppendAttr(list, L"S458", Trimmed(std::move(code)), L"S458|%s|9|1|99|1|");
}

bool DuctCore_LookupAttrParameter(const std::wstring& attributeId, const std::wstring& text,
                                  std::wstring& code)
{
    // The drag asks at every sample: the table is kept parsed while its file is unchanged.
    std::wstring path = tarvo::duct::MemoStandardPartsFolder();
    if (path.empty())
        return false;
    if (path.back() != L'\\')
        path.push_back(L'\\');
    path += tarvo::LoadText(tarvo::res::kAttributeParameterFile);
    const std::vector<host::StringList>& index =
        tarvo::duct::MemoParsedRows(path, L"parameter index", &ReadParameterIndex);
    const std::wstring key = ParameterKey(attributeId, text);
    const auto found = std::lower_bound(
        index.begin(), index.end(), key,
        [](const host::StringList& row, const std::wstring& k) { return row[0] < k; });
    if (found == index.end() || (*found)[0] != key)
        return false;
    code = (*found)[1];
    return true;
}

// Attribute item setters of attribute lists in memory.
#include "tarvo/duct/core/attr_setters.h"

#include "tarvo/app/resources.h"
#include "tarvo/app/route_watch.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/library/table_memo.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace {

// Rows of the parameter table: attribute ID, code, text.
constexpr std::size_t kParameterColumns = 3;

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
    for (const host::StringList& row : tarvo::duct::MemoRowTable(path)) {
        if (row.size() < kParameterColumns || !host::EqualCaseless(row[0], attributeId) ||
            !host::EqualCaseless(row[2], text))
            continue;
        code = row[1];
        return true;
    }
    return false;
}

// Item reads and writes of the placed parts' record rules.
#include "tarvo/equipment/palette/kiki_record_items.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/para_record.h"

#include "host/base/format.h"

namespace tarvo::equipment {

std::wstring RecordItem(const host::StringList& list, const std::wstring& id)
{
    // Callers pass the bare id, such as "S016"; the closing bar is added here, so an id that
    // already carries one would end in two.
    return duct::AttrItemValue(list, id + L"|");
}

std::wstring DuctParameter(const host::StringList& list, const wchar_t* key)
{
    std::wstring value;
    // Any result other than 0 discards the value, so callers see a failed read and a blank
    // parameter alike as empty.
    return DuctCore_GetParaValue(list, key, value) == 0 ? host::Trim(value) : std::wstring();
}

void SetItemWhenGiven(host::StringList& list, const std::wstring& id, const std::wstring& value)
{
    if (!value.empty())
        (void)CAttributeData().SetAtAtt(&list, id + L"|", value);
}

void SetOrAppendItem(host::StringList& list, const std::wstring& id, const std::wstring& value,
                     const wchar_t* layout)
{
    if (value.empty())
        return;
    // A nonzero result is taken to mean that the item is missing. The layout is then used as a
    // format string with the value as its one argument: 250 with "S100|%s|1|1|99|1|" appends
    // "S100|250|1|1|99|1|".
    if (CAttributeData().SetAtAtt(&list, id + L"|", value) != 0)
        list.push_back(host::Format(layout, value.c_str()));
}

void CopyDuctSectionSizes(const host::StringList& part, const host::StringList& parameters,
                          host::StringList& attributes)
{
    std::wstring shape = RecordItem(part, L"S016");
    if (shape.empty())
        shape = RecordItem(part, L"S041");
    // A prefix test, so any text starting with KAKU counts as rectangular, while a part with
    // neither S016 nor S041 takes the diameter branch.
    if (!host::StartsWithCaseless(shape, L"KAKU")) {
        const std::wstring diameter = RecordItem(part, L"S120");
        SetItemWhenGiven(attributes, L"S120", diameter);
        SetItemWhenGiven(attributes, L"SSP1",
                         !diameter.empty()
                             ? diameter
                             : KxceComn_DropDecimalZeros(DuctParameter(parameters, L"D1:")));
        return;
    }
    std::wstring width = RecordItem(part, L"S121");
    std::wstring height = RecordItem(part, L"S122");
    // Both sizes are replaced even if just one is empty, so that they come from the same source:
    // S121 of 300 without S122, with W1: 400 and H1: 200, gives 400 and 200, not 300 and 200.
    if (width.empty() || height.empty()) {
        width = KxceComn_DropDecimalZeros(DuctParameter(parameters, L"W1:"));
        height = KxceComn_DropDecimalZeros(DuctParameter(parameters, L"H1:"));
    }
    SetItemWhenGiven(attributes, L"S121", width);
    SetItemWhenGiven(attributes, L"S122", height);
    // SSP1 needs both sizes; with one still empty, the other is set above and SSP1 keeps its old
    // value.
    if (!width.empty() && !height.empty())
        SetItemWhenGiven(attributes, L"SSP1", width + L"x" + height);
}

}  // namespace tarvo::equipment

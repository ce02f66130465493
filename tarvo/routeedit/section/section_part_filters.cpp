// Height filters of the parts drawn in a section.
#include "tarvo/routeedit/section/section_part_filters.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/base/numbers.h"

#include <cmath>
#include <cwchar>
#include <string_view>
#include <vector>

namespace {

// Decides by attributes which parts stay in a section and what support value applies to an
// equipment port. DropPartsOutsideHeights filters a list in place by height. SupportFieldOf
// fetches the text of a port's rule, in the form ResolveSupportValue turns into a number.
std::wstring SectionFilterAttribute(host::ObjectId part, const std::wstring& id)
{
    return CAttributeData().GetValueAttID(part, id);
}

bool FarFromHeight(double level, double height)
{
    // Truncation moves the real limit to 2: a difference of 1.9 becomes 1 and is near, 2.0 is far.
    return std::trunc(std::fabs(level - height)) > 1.0;
}

// Empty fields are kept so that positions hold: "a,,b" gives three fields, and empty text gives
// one empty field.
std::vector<std::wstring> SupportCommaFields(const std::wstring& text)
{
    std::vector<std::wstring> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(L',', start);
        fields.push_back(
            text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
        if (comma == std::wstring::npos)
            return fields;
        start = comma + 1;
    }
}

}  // namespace

void DropPartsOutsideHeights(double heightA, double heightB, host::ObjectIdList& ids)
{
    // Going backwards, an erase shifts only entries already visited.
    for (std::size_t i = ids.size(); i-- > 0;) {
        const host::ObjectId part = ids[i];
        if (PipeComn_PgetPartsType(part) == 0 || !SectionFilterAttribute(part, L"$SSP").empty())
            continue;
        const double level = host::WtoF(SectionFilterAttribute(part, L"S401"));
        // Being near one height is enough: with 100 and 500, level 101.5 stays and 300 goes.
        if (FarFromHeight(level, heightA) && FarFromHeight(level, heightB))
            ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

namespace tarvo::section {

std::optional<int> ResolveSupportValue(const std::wstring& text, host::ObjectId owner)
{
    if (text == L"-")
        return std::nullopt;
    for (wchar_t op : {L'/', L'x', L'+', L'-'}) {
        // The search starts at index 1, so the sign of "-250" is not taken for an operator and the
        // text falls through to the plain number.
        const std::size_t at = text.find(op, 1);
        if (at == std::wstring::npos)
            continue;
        const std::wstring attribute = SectionFilterAttribute(owner, text.substr(0, at));
        const int value = attribute.empty() ? 0 : host::WtoI(attribute);
        // With attribute H12 set to 4, "H12x3" gives 12.
        const int operand = host::WtoI(std::wstring_view(text).substr(at + 1));
        switch (op) {
            case L'/':
                // No rule divides by 0: the attribute's own value stands.
                return operand == 0 ? value : value / operand;
            case L'x':
                return value * operand;
            case L'+':
                return value + operand;
            default:
                return value - operand;
        }
    }
    return host::WtoI(text);
}

std::optional<std::wstring> SupportFieldOf(host::ObjectId equipment, int portNumber)
{
    std::wstring record = SectionFilterAttribute(equipment, L"SPP" + std::to_wstring(portNumber));
    if (record.empty())
        record = SectionFilterAttribute(equipment, L"SPPX");
    // SPPX stands in for an empty port record only; a port record with too few fields gives
    // nullopt without trying it.
    if (record.empty())
        return std::nullopt;
    const std::vector<std::wstring> fields = SupportCommaFields(record);
    if (fields.size() < 6)
        return std::nullopt;
    return fields[5];
}

}  // namespace tarvo::section

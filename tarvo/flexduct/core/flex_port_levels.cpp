// Port levels of equipment-like flexible-duct parts.
#include "tarvo/flexduct/core/flex_port_levels.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/flexduct/core/flex_engine_state.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <optional>

namespace {

// The item's value as a whole number changed by the operator and operand of the expression.
int ExpressionValue(host::ObjectId id, const std::wstring& expression)
{
    std::size_t at = std::wstring::npos;
    // The operators are searched in this order, not by position, so "S122*-1" splits at the star
    // and the minus stays with the operand.
    for (const wchar_t op : {L'*', L'+', L'-', L'/'}) {
        at = expression.find(op);
        if (at != std::wstring::npos)
            break;
    }
    // An operator at position 0 would leave no item ID before it.
    if (at == std::wstring::npos || at == 0)
        return 0;
    CAttributeData attributes;
    const int item = host::WtoI(attributes.GetValueAttID(id, expression.substr(0, at)));
    const int operand = host::WtoI(expression.substr(at + 1));
    switch (expression[at]) {
        case L'*':
            return item * operand;
        case L'+':
            return item + operand;
        case L'-':
            return item - operand;
        default:
            // Whole-number division drops the fraction: an item of 225 with "/2" gives 112.
            return operand != 0 ? item / operand : 0;
    }
}

// The height offset field of the port value; nullopt when the count of fields holds none.
std::optional<std::wstring> OffsetField(const std::wstring& value)
{
    host::StringList fields;
    (void)KDuctCore_SplitCommaList(value, fields);
    // Either count takes the last field but one.
    if (fields.size() == 6)
        return fields[4];
    if (fields.size() == 7)
        return fields[5];
    return std::nullopt;
}

}  // namespace

int KDuctCore_GetConnectPointLevel(host::ObjectId id, int port, const std::wstring& defaultText,
                                   std::wstring& text)
{
    text = defaultText;
    CAttributeData attributes;
    // Ports count from 0 and items from 1, so port 0 reads SPP1.
    std::wstring value = attributes.GetValueAttID(id, host::Format(L"SPP%d", port + 1));
    if (value.empty())
        value = attributes.GetValueAttID(id, L"SPPX");
    if (value.empty() || value.front() != L'D')
        return -1;
    const std::optional<std::wstring> offset = OffsetField(value);
    // A lone "-" has to be caught here, as the test below would take it for a negative number.
    if (!offset || offset->empty() || *offset == L"-")
        return 0;
    const wchar_t first = offset->front();
    // A digit or minus in front makes it a plain number, anything else an expression. With S401
    // 2700 and S122 250, "S122/2" gives 125 and the text "2825", while "-150" gives "2550".
    const int shift = (first >= L'0' && first <= L'9') || first == L'-' ? host::WtoI(*offset)
                                                                        : ExpressionValue(id, *offset);
    const int level = host::WtoI(attributes.GetValueAttID(id, L"S401"));
    text = host::Format(L"%d", level + shift);
    return 0;
}

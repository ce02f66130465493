/*
 * Tests, splits and joins S001 values; splitting a joined value gives the same parts back as long
 * as the symbol holds no "-".
 */
#include "AddIn/KxAinKikiNo/attributes/number_value.h"

namespace kikino {

bool IsUnsetValue(const std::wstring& value)
{
    return value.empty() || value == L"-" || value == L"－";
}

EquipmentNumber SplitNumberValue(const std::wstring& value)
{
    // Only the ASCII "-" splits; a full-width minus stays part of the number.
    const std::size_t dash = value.find(L'-');
    if (dash == std::wstring::npos)
        return {L"", value};
    return {value.substr(0, dash), value.substr(dash + 1)};
}

std::wstring JoinNumberValue(const EquipmentNumber& number)
{
    return number.symbol + L"-" + number.number;
}

}  // namespace kikino

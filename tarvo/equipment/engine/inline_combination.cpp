// The combination row of a route part table.
#include "tarvo/equipment/engine/inline_combination.h"

#include "host/base/numbers.h"

namespace tarvo::equipment {

std::optional<InlineCombination> ParseInlineCombination(const host::StringList& rows)
{
    if (rows.size() != 1)
        return std::nullopt;
    const host::StringList atSplit = host::Split(rows.front(), L"@");
    InlineCombination combination;
    if (atSplit.size() >= 2)
        combination.extraAngle = host::WtoF(atSplit[1]);
    const std::wstring row = atSplit.empty() ? std::wstring() : atSplit.front();
    combination.parts = host::Split(row, L"+");
    if (combination.parts.size() < 2)
        return std::nullopt;
    return combination;
}

}  // namespace tarvo::equipment

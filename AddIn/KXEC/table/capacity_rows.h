// The rows of the capacity table: one per circuit number, appliance name, power kind and
// voltage, in the order their first appliance was met, each with the sum of its capacities.
#pragma once

#include "host/base/text.h"

#include <string>
#include <vector>

namespace kxec {

struct CapacityRow {
    std::wstring number;
    std::wstring name;
    std::wstring kindCode;
    std::wstring voltage;
    double capacity = 0.0;  // the sum over the row's appliances, in VA
    int count = 0;
};

// Adds one target's KX_ATTR items: skipped without a voltage item, or without a number item or
// with the number "-" or "－" (an empty number makes a row). A missing or empty capacity is 0.
// Returns whether the target made or joined a row.
bool AddToRows(std::vector<CapacityRow>& rows, const host::StringList& items);

// The capacity cell: the row's total without decimals, then "ＶＡ".
std::wstring CapacityText(const CapacityRow& row);

}  // namespace kxec

/*
 * Groups appliances into table rows: each item list joins the first row whose number, name, kind
 * and voltage all match, or starts a new one. The match is on exact text, so the numbers "1" and
 * "01" make two rows.
 */
#include "AddIn/KXEC/table/capacity_rows.h"

#include "AddIn/KXEC/records/circuit_items.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace kxec {

bool AddToRows(std::vector<CapacityRow>& rows, const host::StringList& items)
{
    const auto voltage = FindItemValue(items, kVoltageId);
    const auto number = FindItemValue(items, kNumberId);
    if (!voltage || !number || *number == L"-" || *number == L"－")
        return false;
    // A missing kind or name becomes empty text, so it groups with an item whose value is empty.
    const std::wstring kind = FindItemValue(items, kPowerKindId).value_or(L"");
    const std::wstring name = FindItemValue(items, kNameId).value_or(L"");
    const double capacity = host::WtoF(FindItemValue(items, kCapacityId).value_or(L"0"));
    for (CapacityRow& row : rows) {
        if (row.number == *number && row.name == name && row.kindCode == kind &&
            row.voltage == *voltage) {
            // The row totals what its appliances draw, not its count times the first one.
            row.capacity += capacity;
            // Appliances of 100 and 150 with the same four texts end as one row of capacity 250
            // and count 2.
            ++row.count;
            return true;
        }
    }
    rows.push_back({*number, name, kind, *voltage, capacity, 1});
    return true;
}

std::wstring CapacityText(const CapacityRow& row)
{
    return host::Format(L"%.0f%s", row.capacity, L"ＶＡ");
}

}  // namespace kxec

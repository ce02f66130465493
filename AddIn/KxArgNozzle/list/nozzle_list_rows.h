// The rows of the nozzle list: one per nozzle, read from the nozzle items its arrangement wrote,
// sorted by equipment and nozzle number.
#pragma once

#include "AddIn/KxArgNozzle/records/bsize_table.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kxnozzle {

// "－": the centre-to-face and orientation of a vertical nozzle.
inline constexpr wchar_t kNotApplicable[] = L"\xFF0D";

struct NozzleListRow {
    std::wstring number;        // SNN1
    std::wstring size;          // SSP1, or its B size with the switch on
    std::wstring rating;        // RATE
    std::wstring facing;        // CTYP, its first two characters
    std::wstring elevation;     // S401, whole
    std::wstring centreToFace;  // SNZ6, whole; "－" when vertical
    std::wstring orientation;   // SNZ3, whole; "－" when vertical
    std::wstring equipment;     // SNZ1
};

// The value of a nozzle item by its id; empty when the nozzle has none.
using NozzleItemOf = std::function<std::wstring(std::wstring_view id)>;

// The leading integer part of the text, in decimal ("12.7" gives "12"; no leading number "0").
std::wstring WholeNumberText(const std::wstring& text);

// The row of one nozzle. With the B-size switch on the size is B120, or when that is empty the
// B size of SSP1 from the table. A nozzle is vertical when its SPP1 ends in "E".
NozzleListRow NozzleListRowOf(const NozzleItemOf& item, bool bSizeSwitch,
                              const BSizeTable& bSizes);

// By equipment number, then nozzle number, both in code-point order.
void SortNozzleListRows(std::vector<NozzleListRow>& rows);

// The places where the equipment number changes, the first row counting as one.
int EquipmentGroupCount(const std::vector<NozzleListRow>& rows);

}  // namespace kxnozzle

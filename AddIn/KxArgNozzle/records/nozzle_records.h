// The extended data a placed nozzle carries: its KX_LINK element, the nozzle items set on the
// attribute list its part definition gives (KX_ATTR), and its KX_NOZZLE record.
#pragma once

#include "AddIn/KxArgNozzle/records/nozzle_row.h"

#include "host/base/text.h"

#include <string>

namespace kxnozzle {

inline constexpr wchar_t kNozzleApp[] = L"KX_NOZZLE";
inline constexpr wchar_t kNozzlePlaneApp[] = L"KX_NZL_PLANE";

// "256" for a ByLayer lineweight, else the lineweight in decimal.
std::wstring LineweightText(int lineweight, bool byLayer);

// KX_LINK's one element: "1|||||<code>|<linetype>|<weight>|<linetype>|<weight>|1|".
std::wstring NozzleLinkText(const std::wstring& partCode, const std::wstring& linetype,
                            const std::wstring& lineweight);

// What the nozzle items of KX_ATTR take beyond the row.
struct NozzleItemValues {
    std::wstring equipmentNumber;
    std::wstring mounting;    // S401: the row's mounting, or the height worked out in a section
    std::wstring port;        // SPP1
    std::wstring bSize;       // B120, empty when the size has none
    double seatDistance = 0;  // SNZ6: from the nozzle's insertion point to the seat's centre
};

// Sets the nozzle items on attributes ("ID|value|..." elements): the value field of SSP1, S401,
// SPP1, B120, SNZ1 to SNZ6 and SNN1 replaced; SPP1, B120 and the SNZ and SNN items appended in
// their own forms when the list lacks them (SSP1 and S401 are then left out).
void SetNozzleItems(host::StringList& attributes, const NozzleRow& row,
                    const NozzleItemValues& values);

// KX_NOZZLE: the target's handle text (empty when it cannot be opened) and the view letter.
host::StringList NozzleRecord(const std::wstring& targetHandle, int viewCode);

}  // namespace kxnozzle

/*
 * Builds the texts of one list row from a nozzle's items, then sorts and counts the rows by
 * equipment. The items come through a lookup function, so nothing here touches the drawing.
 * EquipmentGroupCount compares neighbours only, so it counts equipments correctly only after
 * SortNozzleListRows.
 */
#include "AddIn/KxArgNozzle/list/nozzle_list_rows.h"

#include <algorithm>
#include <cwctype>

namespace kxnozzle {

std::wstring WholeNumberText(const std::wstring& text)
{
    // Like "%d" of atoi: blanks, a sign, then digits; nothing else read.
    std::size_t at = 0;
    while (at < text.size() && std::iswspace(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == L'-' || text[at] == L'+'))
        negative = text[at++] == L'-';
    std::wstring digits;
    while (at < text.size() && text[at] >= L'0' && text[at] <= L'9')
        digits += text[at++];
    // With nothing but zeros the search gives npos, which min cuts to the length, so all digits go
    // and the result is "0", even for "-00". "-007" becomes "-7".
    digits.erase(0, std::min(digits.find_first_not_of(L'0'), digits.size()));
    if (digits.empty())
        return L"0";
    return negative ? L"-" + digits : digits;
}

NozzleListRow NozzleListRowOf(const NozzleItemOf& item, bool bSizeSwitch,
                              const BSizeTable& bSizes)
{
    NozzleListRow row;
    row.number = item(L"SNN1");
    if (bSizeSwitch) {
        row.size = item(L"B120");
        const std::wstring size = item(L"SSP1");
        if (row.size.empty() && !size.empty())
            row.size = BSizeOf(bSizes, size);
    } else {
        row.size = item(L"SSP1");
    }
    row.rating = item(L"RATE");
    row.facing = item(L"CTYP").substr(0, 2);
    row.elevation = WholeNumberText(item(L"S401"));
    const std::wstring port = item(L"SPP1");
    const bool vertical = !port.empty() && port.back() == L'E';
    row.centreToFace = vertical ? kNotApplicable : WholeNumberText(item(L"SNZ6"));
    row.orientation = vertical ? kNotApplicable : WholeNumberText(item(L"SNZ3"));
    row.equipment = item(L"SNZ1");
    return row;
}

void SortNozzleListRows(std::vector<NozzleListRow>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        // The numbers compare as text, so "N10" comes before "N2". Rows equal in both keys keep
        // their incoming order.
        if (a.equipment != b.equipment)
            return a.equipment < b.equipment;
        return a.number < b.number;
    });
}

int EquipmentGroupCount(const std::vector<NozzleListRow>& rows)
{
    int groups = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        groups += i == 0 || rows[i].equipment != rows[i - 1].equipment ? 1 : 0;
    return groups;
}

}  // namespace kxnozzle

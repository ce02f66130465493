/*
 * Edits bar-separated attribute items as plain text and composes the route condition of a
 * connection point in the same notation. ConditionOf returns both a bare value and a whole item,
 * which fit the value and itemIfMissing arguments of SetItem: an item already in the record takes
 * the first, a record without it gets the second. No state is kept between calls; the caller's
 * record is changed in place.
 */
#include "AddIn/3DBlockMake/build/attribute_items.h"

#include "AddIn/3DBlockMake/app/block_texts.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"

namespace block3d {

namespace {

namespace field = point_field;

std::wstring Trim(const std::wstring& text)
{
    const std::size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

}  // namespace

void SetItem(host::StringList& record, const std::wstring& id, const std::wstring& value,
             const std::wstring& itemIfMissing)
{
    // The bar belongs to the match, so the ID SPP1 does not hit an item of SPP10.
    const std::wstring head = id + L"|";
    for (std::size_t i = 1; i < record.size(); ++i) {
        std::wstring& item = record[i];
        if (!item.starts_with(head))
            continue;
        // With ID S401 and value 2500, "S401|0|6|1|" becomes "S401|2500|6|1|"; an item without a
        // bar after its value gets one.
        const std::size_t valueEnd = item.find(L'|', head.size());
        item = head + value + (valueEnd == std::wstring::npos ? L"|" : item.substr(valueEnd));
        return;
    }
    if (!itemIfMissing.empty())
        record.push_back(itemIfMissing);
}

std::wstring TrimmedNumber(const std::wstring& text)
{
    std::wstring number = Trim(text);
    const std::size_t point = number.find(L'.');
    if (point == std::wstring::npos)
        return number;
    // The limit point + 2 keeps one decimal: in "12.500" the point is at 2, so trimming stops at
    // length 4 with "12.5".
    while (number.size() > point + 2 && number.back() == L'0')
        number.pop_back();
    return number;
}

ConnectionCondition ConditionOf(int number, const PointValues& point, double z)
{
    ConnectionCondition condition;
    const bool pipe = point[field::kKind] == BlockText(text::kPipeKind);
    const bool duct = point[field::kKind] == BlockText(text::kDuctKind);
    if (pipe || duct) {
        condition.value = pipe ? L"P" : L"D";
        condition.value += L"," + point[field::kDivision] + L"," + point[field::kUsage];
        if (duct)
            condition.value += L"," + point[field::kType];
        condition.value += L"," + point[field::kMaterial];
        // A duct of another division than round gives width x height, such as 400x300; pipes and
        // round ducts put their diameter in the same place.
        if (duct && point[field::kDivision] != BlockText(text::kRoundDuct))
            condition.value += L"," + point[field::kWidth] + L"x" + point[field::kHeight];
        else
            condition.value += L"," + point[field::kDiameter];
        condition.value += L"," + KxComn_RealFormat(z, 0, 1);
        if (point[field::kRiser] == BlockText(text::kRiserNo))
            condition.value += L",D";
        else if (point[field::kRiser] == BlockText(text::kRiserYes))
            condition.value += L",E";
    } else {
        condition.value = L"Z";
    }
    if (pipe)
        condition.nozzle = point[field::kNozzle];
    condition.item = host::Format(L"SPP%d|", number) + condition.value +
                     host::Format(L"|1|1|99|1|1|経路接続条件%d", number);
    return condition;
}

}  // namespace block3d

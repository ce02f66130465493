/*
 * Filters the equipment rows for the palette's three key lists and its number list. QueryEquipment
 * does the filtering; the list functions call it in a cascade where a choice in one key refills
 * the keys after it and then the numbers. SearchNumbers narrows the number list further by typed
 * text with stars at its ends. Throughout, lists.numbers.entries and lists.rowOfItem must stay
 * parallel, since the latter leads from a list item back to its equipment row.
 */
#include "AddIn/KXPid/equipment/equipment_query.h"

#include "host/base/text.h"

#include <string_view>
#include <unordered_set>

namespace kxpid {

namespace {

// An empty condition accepts any field; otherwise the comparison is exact, including case.
bool Meets(const std::wstring& condition, const std::wstring& field)
{
    return condition.empty() || condition == field;
}

// Fills a key list: the empty entry, then the values, the first value chosen when there is one.
void FillKeyList(ChoiceList& list, const std::vector<std::wstring>& values)
{
    // Entry 0 is the empty text, which as a condition means no restriction, so the first real
    // value sits at index 1.
    list.entries.assign(1, std::wstring());
    list.entries.insert(list.entries.end(), values.begin(), values.end());
    list.selection = values.empty() ? -1 : 1;
}

// Replaces numbers and row indexes together and sets the edit text to the first number, or to
// nothing for an empty list. There is no empty entry here, so the first number is index 0.
void FillNumbers(PidLists& lists, std::vector<std::wstring> numbers, std::vector<unsigned> rows)
{
    lists.numbers.entries = std::move(numbers);
    lists.rowOfItem = std::move(rows);
    lists.numbers.selection = lists.numbers.entries.empty() ? -1 : 0;
    lists.numberText = lists.numbers.Selected();
}

void RefillNumbers(const std::vector<PidEquipmentRow>& rows, PidLists& lists)
{
    QueryResult numbers = QueryEquipment(rows, QueryMode::Numbers, lists.key1.Selected(),
                                         lists.key2.Selected(), lists.key3.Selected());
    FillNumbers(lists, std::move(numbers.values), std::move(numbers.rows));
}

void Choose(ChoiceList& list, int index)
{
    // An index outside the list, such as -1 for no choice, is stored as -1.
    list.selection = index >= 0 && index < static_cast<int>(list.entries.size()) ? index : -1;
}

bool BeginsWith(std::wstring_view text, std::wstring_view head)
{
    // substr stops at the end of a shorter text, which then compares unequal.
    return text.substr(0, head.size()) == head;
}

bool EndsWith(std::wstring_view text, std::wstring_view tail)
{
    // The size test must come first, because the unsigned subtraction would wrap for a text
    // shorter than the tail.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

struct Pattern {
    std::wstring text;
    bool head = false;  // "*" before it: the number may begin otherwise
    bool tail = false;  // "*" after it
};

// Strips one star from either end and notes where it stood: "*12*" gives "12" open at both ends,
// "P-*" gives "P-" open at the end, "*12" gives "12" open at the start. Stars further in stay in
// the text for SearchNumbers to reject.
Pattern PatternOf(const std::wstring& typed)
{
    const bool starFirst = !typed.empty() && typed.front() == L'*';
    const bool starLast = !typed.empty() && typed.back() == L'*';
    if (starFirst && starLast && typed.size() >= 3)
        return {typed.substr(1, typed.size() - 2), true, true};
    // A pattern of nothing but one or two stars is kept as "*", which SearchNumbers takes as no
    // filter.
    if (typed == L"*" || typed == L"**")
        return {L"*", false, false};
    if (starFirst)
        return {typed.substr(1), true, false};
    if (starLast)
        return {typed.substr(0, typed.size() - 1), false, true};
    return {typed, false, false};
}

bool Matches(const std::wstring& number, const Pattern& p)
{
    if (number.find(p.text) == std::wstring::npos)
        return false;
    if (p.head && p.tail)
        return true;
    if (p.head)
        return EndsWith(number, p.text);
    if (p.tail)
        return BeginsWith(number, p.text);
    // Without a star, the number must both begin and end with the text.
    return BeginsWith(number, p.text) && EndsWith(number, p.text);
}

}  // namespace

QueryResult QueryEquipment(const std::vector<PidEquipmentRow>& rows, QueryMode mode,
                           const std::wstring& key1, const std::wstring& key2,
                           const std::wstring& key3)
{
    QueryResult result;
    // Values seen so far, viewing the rows' own texts: a number list of many rows stays linear.
    std::unordered_set<std::wstring_view> seen;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const PidEquipmentRow& row = rows[r];
        // The key being listed is not tested against its own condition, so its other values stay
        // on offer. With rows (A, x), (A, y) and (B, x), listing key 2 under key 1 = A gives x and
        // y. Numbers mode tests all three keys.
        const bool meets = (mode == QueryMode::Key1 || Meets(key1, row.key1)) &&
                           (mode == QueryMode::Key2 || Meets(key2, row.key2)) &&
                           (mode == QueryMode::Key3 || Meets(key3, row.key3));
        if (!meets)
            continue;
        const std::wstring& value = mode == QueryMode::Numbers ? row.equipNo
                                    : mode == QueryMode::Key1  ? row.key1
                                    : mode == QueryMode::Key2  ? row.key2
                                                               : row.key3;
        // Empty values are left out and the first occurrence wins, so a repeated equipment number
        // leads to its first row.
        if (value.empty() || !seen.insert(value).second)
            continue;
        result.values.push_back(value);
        if (mode == QueryMode::Numbers)
            result.rows.push_back(static_cast<unsigned>(r));
    }
    return result;
}

int PidQueryEquipmentList(int mode, const std::wstring& key1, const std::wstring& key2,
                          const std::wstring& key3, std::vector<std::wstring>& values,
                          std::vector<unsigned>& rows)
{
    // Cleared first, so both outputs are empty when -1 is returned. A query that matches nothing
    // still returns 0.
    values.clear();
    rows.clear();
    const auto& equipment = PidState::Get().equipmentRows;
    if (equipment.empty() || mode < 0 || mode > 3)
        return -1;
    QueryResult result = QueryEquipment(equipment, static_cast<QueryMode>(mode), key1, key2, key3);
    values = std::move(result.values);
    rows = std::move(result.rows);
    return 0;
}

std::wstring ChoiceList::Selected() const
{
    // No selection reads as empty text, just like the empty entry, so both act as no condition in
    // a query.
    return selection >= 0 && selection < static_cast<int>(entries.size())
               ? entries[static_cast<std::size_t>(selection)]
               : std::wstring();
}

void RefreshLists(const std::vector<PidEquipmentRow>& rows, PidLists& lists)
{
    // Without rows the lists keep what they held.
    if (rows.empty())
        return;
    // Each query is restricted by the first values of the keys before it, the same values
    // FillKeyList then selects, so the lists agree with the selections shown.
    const auto key1 = QueryEquipment(rows, QueryMode::Key1, {}, {}, {}).values;
    std::vector<std::wstring> key2, key3;
    if (!key1.empty())
        key2 = QueryEquipment(rows, QueryMode::Key2, key1.front(), {}, {}).values;
    if (!key2.empty())
        key3 = QueryEquipment(rows, QueryMode::Key3, key1.front(), key2.front(), {}).values;
    FillKeyList(lists.key1, key1);
    FillKeyList(lists.key2, key2);
    FillKeyList(lists.key3, key3);
    RefillNumbers(rows, lists);
}

void ChooseKey1(const std::vector<PidEquipmentRow>& rows, PidLists& lists, int index)
{
    Choose(lists.key1, index);
    std::vector<std::wstring> key2, key3;
    // The empty entry has index 0 and passes this test, giving key 2 values from all rows. With no
    // selection, keys 2 and 3 shrink to their empty entry.
    if (lists.key1.selection >= 0) {
        key2 = QueryEquipment(rows, QueryMode::Key2, lists.key1.Selected(), {}, {}).values;
        if (!key2.empty())
            key3 = QueryEquipment(rows, QueryMode::Key3, lists.key1.Selected(), key2.front(), {})
                       .values;
    }
    FillKeyList(lists.key2, key2);
    FillKeyList(lists.key3, key3);
    RefillNumbers(rows, lists);
}

void ChooseKey2(const std::vector<PidEquipmentRow>& rows, PidLists& lists, int index)
{
    // Key 1 is left alone; key 3 and the numbers depend on this choice and are rebuilt in that
    // order.
    Choose(lists.key2, index);
    std::vector<std::wstring> key3;
    if (lists.key2.selection >= 0)
        key3 =
            QueryEquipment(rows, QueryMode::Key3, lists.key1.Selected(), lists.key2.Selected(), {})
                .values;
    FillKeyList(lists.key3, key3);
    RefillNumbers(rows, lists);
}

void ChooseKey3(const std::vector<PidEquipmentRow>& rows, PidLists& lists, int index)
{
    Choose(lists.key3, index);
    RefillNumbers(rows, lists);
}

std::wstring SearchNumbers(const std::vector<PidEquipmentRow>& rows, PidLists& lists)
{
    // Saved first, because the refill overwrites numberText. Refilling also undoes an earlier
    // search, so a new one starts from every number that meets the keys.
    const std::wstring typed = lists.numberText;
    RefillNumbers(rows, lists);
    // The first number that begins with the text, without regard to case, is chosen.
    const auto& entries = lists.numbers.entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (host::StartsWithCaseless(entries[i], typed)) {
            lists.numbers.selection = static_cast<int>(i);
            lists.numberText = entries[i];
            // If the first number that begins with the text equals it exactly, the search ends
            // with the full list and that number selected.
            if (entries[i] == typed)
                return L"機器番号は絞り込めませんでした。　";
            break;
        }
    }
    if (entries.empty())
        return L"機器番号リストになにもありません。　";
    const Pattern pattern = PatternOf(typed);
    // A lone "*" is let through by the size test. "A*B" keeps its inner star and is turned down
    // here.
    if (pattern.text.size() >= 2 && pattern.text.find(L'*') != std::wstring::npos)
        return L"ワイルドカード (*) は先頭と末尾のみに使用できます。　";
    if (pattern.text.empty() || pattern.text == L"*")
        return {};
    // Collected separately, since entries refers to the very list that FillNumbers replaces.
    std::vector<std::wstring> kept;
    std::vector<unsigned> keptRows;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!Matches(entries[i], pattern))
            continue;
        kept.push_back(entries[i]);
        keptRows.push_back(lists.rowOfItem[i]);
    }
    // On no match the refilled list stays, with the number chosen by the loop above still
    // selected.
    if (kept.empty())
        return L"該当する機器番号はありません。　";
    FillNumbers(lists, std::move(kept), std::move(keptRows));
    return {};
}

}  // namespace kxpid

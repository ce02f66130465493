// The equipment choice without the palette: the key cascade on three rows, numbers given once at
// their first row, the number search's wildcards and messages, and empty rows.
#include "AddIn/KXPid/equipment/equipment_query.h"

#include "host/base/encoding.h"

#include <gtest/gtest.h>

namespace {

using kxpid::PidEquipmentRow;
using kxpid::PidLists;
using Texts = std::vector<std::wstring>;

// The fifth field stays empty and the sixth is derived from the number: N1 gives C-N1.
PidEquipmentRow Row(const wchar_t* key1, const wchar_t* key2, const wchar_t* key3,
                    const wchar_t* number)
{
    return {key1, key2, key3, number, L"", L"C-" + std::wstring(number)};
}

// X and p stand under both A and B, so a query that forgets the condition on key 1 returns N3
// beside N1 and is noticed. Y and q occur only in the second row.
const std::vector<PidEquipmentRow> kRows = {
    Row(L"A", L"X", L"p", L"N1"), Row(L"A", L"Y", L"q", L"N2"), Row(L"B", L"X", L"p", L"N3")};

// The steps share one PidLists, and each starts from the selections the step before left, so their
// order matters. Choosing a key refills the lists below it and selects their first value that is
// not empty, which in turn narrows the numbers.
TEST(EquipmentQuery, ChoosingKeysCascadesToTheFirstValuesBelow)
{
    PidLists lists;
    kxpid::RefreshLists(kRows, lists);
    EXPECT_EQ(lists.key1.entries, (Texts{L"", L"A", L"B"}));
    EXPECT_EQ(lists.key1.Selected(), L"A");
    // The index counts the empty entry at 0, so 1 is A and 2 would be B.
    kxpid::ChooseKey1(kRows, lists, 1);  // A
    EXPECT_EQ(lists.key2.entries, (Texts{L"", L"X", L"Y"}));
    EXPECT_EQ(lists.key2.Selected(), L"X");
    EXPECT_EQ(lists.key3.entries, (Texts{L"", L"p"}));
    EXPECT_EQ(lists.key3.Selected(), L"p");
    EXPECT_EQ(lists.numbers.entries, Texts{L"N1"});
    EXPECT_EQ(lists.rowOfItem, std::vector<unsigned>{0});
    // Key 1 is still A, so key 3 offers p and q from the first two rows. The cascade then selects
    // p, which leaves N1 alone.
    kxpid::ChooseKey2(kRows, lists, 0);  // the empty entry: no condition on key 2
    EXPECT_EQ(lists.key3.entries, (Texts{L"", L"p", L"q"}));
    EXPECT_EQ(lists.key3.Selected(), L"p");
    EXPECT_EQ(lists.numbers.entries, Texts{L"N1"});
    EXPECT_EQ(lists.numberText, L"N1");
    // Key 2 falls to X and key 3 to p. The first and third rows meet both, which gives N1 and N3
    // from different key 1 values.
    kxpid::ChooseKey1(kRows, lists, 0);  // the empty entry: key 2's values under every key 1
    EXPECT_EQ(lists.key2.entries, (Texts{L"", L"X", L"Y"}));
    EXPECT_EQ(lists.numbers.entries, (Texts{L"N1", L"N3"}));
    // Unlike the empty entry, -1 starts no cascade: key 2 keeps only its empty entry with nothing
    // selected, so no key limits the numbers.
    kxpid::ChooseKey1(kRows, lists, -1);  // no selection: nothing below, every number
    EXPECT_EQ(lists.key2.entries, Texts{L""});
    EXPECT_EQ(lists.key2.selection, -1);
    EXPECT_EQ(lists.numbers.entries, (Texts{L"N1", L"N2", L"N3"}));
}

TEST(EquipmentQuery, ANumberStandsOnceTiedToItsFirstRowAndModesAreChecked)
{
    // The second row has no number and the third repeats N1, so one value is left, tied to row 0.
    const std::vector<PidEquipmentRow> rows = {
        Row(L"A", L"X", L"p", L"N1"), Row(L"A", L"X", L"p", L""), Row(L"A", L"X", L"p", L"N1")};
    const auto numbers = kxpid::QueryEquipment(rows, kxpid::QueryMode::Numbers, L"A", L"", L"");
    EXPECT_EQ(numbers.values, Texts{L"N1"});
    EXPECT_EQ(numbers.rows, std::vector<unsigned>{0});
    // PidQueryEquipmentList takes its rows from the shared PidState. It is reset here for the case
    // without rows and again at the end, so that no rows reach the next test.
    kxpid::PidState::Reset();
    // Both outputs start filled, to show that a failing query empties them too.
    Texts values{L"stale"};
    std::vector<unsigned> rowsOut{9};
    EXPECT_EQ(kxpid::PidQueryEquipmentList(0, L"", L"", L"", values, rowsOut), -1) << "no rows";
    EXPECT_TRUE(values.empty() && rowsOut.empty());
    kxpid::PidState::Get().equipmentRows = rows;
    // Rows are present by now, so the -1 comes from the mode alone. Mode 1 lists key 1, where
    // three rows with A give one entry.
    EXPECT_EQ(kxpid::PidQueryEquipmentList(4, L"", L"", L"", values, rowsOut), -1);
    EXPECT_EQ(kxpid::PidQueryEquipmentList(1, L"", L"", L"", values, rowsOut), 0);
    EXPECT_EQ(values, Texts{L"A"});
    kxpid::PidState::Reset();
}

TEST(EquipmentQuery, TheSearchKeepsTheNumbersTheTypedPatternMatches)
{
    const std::vector<PidEquipmentRow> rows = {
        Row(L"A", L"X", L"p", L"P-100"), Row(L"A", L"X", L"p", L"P-101"),
        Row(L"A", L"X", L"p", L"PX-1"), Row(L"A", L"X", L"p", L"A-P")};
    struct Case {
        const wchar_t* typed;
        Texts kept;
        const wchar_t* message;
    };
    // The full list in row order, which a search leaves in place when it finds nothing, cannot
    // narrow or is refused.
    const Texts all = {L"P-100", L"P-101", L"PX-1", L"A-P"};
    // Without an asterisk the pattern must equal the whole number, so P finds nothing although
    // three numbers begin with it. An asterisk at the end matches a beginning, one at the front an
    // ending, and one at each side a part anywhere: *1 keeps P-101 and PX-1.
    const Case cases[] = {
        {L"P*", {L"P-100", L"P-101", L"PX-1"}, L""},
        {L"*1", {L"P-101", L"PX-1"}, L""},
        {L"*X*", {L"PX-1"}, L""},
        {L"P", all, L"該当する機器番号はありません。　"},
        {L"p-100", all, L"該当する機器番号はありません。　"},  // found without case, kept with it
        {L"P-100", all, L"機器番号は絞り込めませんでした。　"},
        {L"P*1", all, L"ワイルドカード (*) は先頭と末尾のみに使用できます。　"},
        {L"*", all, L""},
        {L"", all, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.typed));
        // Fresh lists for each case, since a search narrows the list it is given.
        PidLists lists;
        kxpid::RefreshLists(rows, lists);
        lists.numberText = c.typed;
        EXPECT_EQ(kxpid::SearchNumbers(rows, lists), c.message);
        EXPECT_EQ(lists.numbers.entries, c.kept);
        // rowOfItem runs parallel to the entries and must still point into the unfiltered rows
        // after narrowing: for *1 it holds 1 and 2, not 0 and 1.
        ASSERT_EQ(lists.rowOfItem.size(), lists.numbers.entries.size());
        for (std::size_t i = 0; i < c.kept.size(); ++i)
            EXPECT_EQ(rows[lists.rowOfItem[i]].equipNo, c.kept[i]);
    }
    PidLists lists;
    kxpid::RefreshLists(rows, lists);
    lists.numberText = L"P-100";
    (void)kxpid::SearchNumbers(rows, lists);
    EXPECT_EQ(lists.numbers.Selected(), L"P-100") << "the exact number stays chosen";
}

TEST(EquipmentQuery, WithoutRowsTheNumberListIsEmptyAndTheSearchSaysSo)
{
    const std::vector<PidEquipmentRow> none;
    PidLists lists;
    // An old entry is planted to tell the two calls apart: the refresh leaves it, while choosing a
    // key rebuilds the numbers and so clears it. The search below needs that empty list to give
    // its message.
    lists.numbers.entries = {L"old"};
    lists.rowOfItem = {0};
    kxpid::RefreshLists(none, lists);
    EXPECT_EQ(lists.numbers.entries, Texts{L"old"}) << "a refresh without rows keeps the lists";
    kxpid::ChooseKey1(none, lists, 0);
    EXPECT_TRUE(lists.numbers.entries.empty());
    EXPECT_TRUE(lists.rowOfItem.empty());
    lists.numberText = L"P*";
    EXPECT_EQ(kxpid::SearchNumbers(none, lists), L"機器番号リストになにもありません。　");
}

}  // namespace

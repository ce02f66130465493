/*
 * Follows take-off rows on their whole way: from the xdata of text entities into a TakeoffRowSet,
 * into a list control, back into the rows and back into the entities. SetUp stores two groups on
 * each of two texts and collects them, which gives six list lines. The order of calls is
 * CollectRows, FillList, RowsFromList, WriteBackRows; the list is edited between the second and
 * the third. Header records travel with their group but never take a list line, so line numbers
 * and record numbers differ.
 */
#include "AddIn/KXOStdInfo/takeoff/takeoff_rows.h"

#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"
#include "AddIn/KXOStdInfo/tests/takeoff_list.h"
#include "hostutil/xdata_core.h"

namespace kxostd_test {
namespace {

// A record of the fields given by number, the others empty, as stored.
std::wstring Record(std::initializer_list<std::pair<int, std::wstring>> fields)
{
    kxostd::InfoRecord record;
    for (const auto& [field, text] : fields)
        record[field] = text;
    return kxostd::JoinInfoRecord(record);
}

class TakeoffRowsTest : public StdInfoFixture {
protected:
    void SetUp() override
    {
        StdInfoFixture::SetUp();
        first = AddText(100, 100, L"A-1");
        second = AddText(30000, 100, L"A-2");
        // Each drawing: group 1 with two items, group 2 with one; the items name their place.
        for (const auto& [text, name] : {std::pair{first, L"d1"}, std::pair{second, L"d2"}}) {
            Put(text, 1,
                {L"h1" + std::wstring(name), L"h2",
                 Record({{0, std::wstring(name) + L"g1a"}, {24, std::wstring(name) + L"key1"}}),
                 Record({{0, std::wstring(name) + L"g1b"}})});
            Put(text, 2,
                {L"h1" + std::wstring(name) + L"g2", L"h2",
                 Record({{0, std::wstring(name) + L"g2a"}, {24, std::wstring(name) + L"key2"}})});
        }
        // The rows are read from the stored records, so this has to come after all the Put calls.
        rows.CollectRows({first, second});
    }
    // A failed ASSERT leaves this helper, not the test that called it, but the test is still
    // marked as failed.
    static void Put(host::ObjectId text, int number, const host::StringList& records)
    {
        ASSERT_EQ(hostutil::WriteXDataStrings(text, kxostd::InfoAppName(number), records),
                  hostutil::XDataWrite::Written);
    }
    static host::StringList Stored(host::ObjectId text, int number)
    {
        host::StringList records;
        (void)hostutil::ReadXDataStrings(text, kxostd::InfoAppName(number), records);
        return records;
    }
    host::ObjectId first, second;
    kxostd::TakeoffRowSet rows;
};

// Four records are held for the first group, yet it takes just two lines. Lines before the first
// or past the last give a null row.
TEST_F(TakeoffRowsTest, TheListShowsDrawingByDrawingGroupByGroupTheItemsOnly)
{
    ASSERT_EQ(rows.Entries().size(), 2u);
    EXPECT_EQ(rows.Entries()[0].groups.size(), 2u);
    EXPECT_EQ(rows.Entries()[0].groups[0].rows.size(), 4u) << "the header records are held";
    TakeoffList list;
    rows.FillList(list.List());
    ASSERT_EQ(list.List().Count(), 6);
    const std::vector<std::wstring> expected = {L"d1g1a", L"d1g1b", L"d1g2a",
                                                L"d2g1a", L"d2g1b", L"d2g2a"};
    for (int line = 0; line < 6; ++line) {
        EXPECT_EQ(list.Text(line, 0), expected[line]);
        EXPECT_EQ(rows.RowOfLine(line)->fields[0], expected[line]);
    }
    EXPECT_EQ(rows.RowOfLine(6), nullptr);
    EXPECT_EQ(rows.RowOfLine(-1), nullptr);
    EXPECT_EQ(rows.RowOfLine(3)->ownerId, second);
}

TEST_F(TakeoffRowsTest, TheMemberKeyOfTheFirstLineOfGroupTwoIsThatRows)
{
    EXPECT_EQ(rows.MemberKeyOfLine(2), L"d1key2");
    EXPECT_EQ(rows.MemberKeyOfLine(0), L"d1key1");
    EXPECT_EQ(rows.MemberKeyOfLine(5), L"d2key2");
    EXPECT_EQ(rows.MemberKeyOfLine(6), L"");
}

// A round trip without edits must give back identical records, headers included, and must not
// create a group 3.
TEST_F(TakeoffRowsTest, RegisteringWithoutEditsLeavesEveryGroupUnderItsNumber)
{
    const host::StringList before1 = Stored(first, 1), before2 = Stored(second, 2);
    TakeoffList list;
    rows.FillList(list.List());
    rows.RowsFromList(list.List());
    EXPECT_EQ(rows.WriteBackRows(), std::nullopt);
    EXPECT_EQ(Stored(first, 1), before1);
    EXPECT_EQ(Stored(second, 2), before2);
    EXPECT_EQ(Stored(second, 1)[0], L"h1d2");
    EXPECT_FALSE(hostutil::HasXData(first, kxostd::InfoAppName(3)));
}

TEST_F(TakeoffRowsTest, ColumnsMapToFieldsWithTheClassesCrossed)
{
    kxostd::TakeoffRow row;
    // Each field holds its own number, so a cell's text tells which field it came from.
    for (int field = 0; field < kxostd::kInfoFieldCount; ++field)
        row.fields[field] = L"f" + std::to_wstring(field);
    // Column and field agree up to 15, then run one apart because field 16 has no column. Columns
    // 20 and 21 take fields 22 and 21, so neither a plain offset nor a loop over the fields would
    // do.
    const kxostd::TakeoffLine line = kxostd::TakeoffRowSet::LineOf(row);
    EXPECT_EQ(line[15], L"f15");
    EXPECT_EQ(line[16], L"f17") << "field 16 is not listed";
    EXPECT_EQ(line[17], L"f18");
    EXPECT_EQ(line[20], L"f22");
    EXPECT_EQ(line[21], L"f21");
    EXPECT_EQ(line[22], L"f23");
    EXPECT_EQ(kxostd::kTakeoffColumnTitles[20], std::wstring(L"支給区分"));
}

// Edits go in by column and are checked by field, so the crossing of columns 20 and 21 is tested
// in the other direction as well.
TEST_F(TakeoffRowsTest, ListTextsGoBackToTheirFieldsCutAt259Characters)
{
    TakeoffList list;
    rows.FillList(list.List());
    (void)list.List().SetItemText(1, 20, L"支給");
    (void)list.List().SetItemText(1, 21, L"夜間");
    (void)list.List().SetItemText(4, 16, std::wstring(300, L'x'));
    rows.RowsFromList(list.List());
    const kxostd::TakeoffRow& row = *rows.RowOfLine(1);
    EXPECT_EQ(row.fields[22], L"支給");
    EXPECT_EQ(row.fields[21], L"夜間");
    // Of the 300 characters, the first 259 reach the row.
    EXPECT_EQ(rows.RowOfLine(4)->fields[17], std::wstring(259, L'x'));
    EXPECT_EQ(rows.RowOfLine(0)->fields[24], L"d1key1") << "field 24 stays";
    (void)list.List().SetItemText(4, 16, L"");  // a record over 255 bytes cannot be stored
    // The rows hold the long text until the list is read again, so the emptied cell needs this
    // second pass before writing.
    rows.RowsFromList(list.List());
    EXPECT_EQ(rows.WriteBackRows(), std::nullopt);
    const kxostd::InfoRecord stored = kxostd::SplitInfoRecord(Stored(first, 1)[3]);
    EXPECT_EQ(stored[22], L"支給");
    EXPECT_EQ(stored[21], L"夜間");
}

TEST_F(TakeoffRowsTest, AnEmptyCodeShowsTheWorkedOutCodeAndHoldsItAfterTheCopyBack)
{
    TakeoffList list;
    // The callback changes the line to be shown and leaves the row alone, so field 18 is still
    // empty after the fill. Reading the list back is what turns the shown code into the stored
    // one.
    rows.FillList(list.List(), [](kxostd::TakeoffRow& row, kxostd::TakeoffLine& line) {
        if (line[17].empty())
            line[17] = L"CODE-" + row.fields[0];
    });
    EXPECT_EQ(list.Text(2, 17), L"CODE-d1g2a");
    EXPECT_EQ(rows.RowOfLine(2)->fields[18], L"");
    rows.RowsFromList(list.List());
    EXPECT_EQ(rows.RowOfLine(2)->fields[18], L"CODE-d1g2a");
    EXPECT_EQ(rows.WriteBackRows(), std::nullopt);
    EXPECT_EQ(kxostd::SplitInfoRecord(Stored(first, 2)[2])[18], L"CODE-d1g2a");
}

// Groups are collected from number 1 up to the first missing one. The third text has groups 1 and
// 3, so collecting ends after 1, and the records of group 3 must survive the write-back untouched.
TEST_F(TakeoffRowsTest, AHeaderOnlyGroupOrAMissingOneListsNothingAndIsKept)
{
    const host::ObjectId third = AddText(60000, 100, L"A-3");
    Put(third, 1, {L"h1", L"h2"});
    Put(third, 3, {L"h1", L"h2", L"lost"});
    const host::ObjectId bare = AddText(100, 20000, L"A-4");
    kxostd::TakeoffRowSet set;
    set.CollectRows({third, bare, host::ObjectId{}});
    // A text without groups and a null id each get an entry of their own, so entries match the
    // given ids by position.
    ASSERT_EQ(set.Entries().size(), 3u);
    EXPECT_EQ(set.Entries()[0].groups.size(), 1u) << "group 3 follows a gap";
    EXPECT_TRUE(set.Entries()[1].groups.empty());
    EXPECT_TRUE(set.Entries()[2].groups.empty());
    EXPECT_TRUE(set.ListedRows().empty());
    EXPECT_EQ(set.WriteBackRows(), std::nullopt);
    EXPECT_EQ(Stored(third, 1), (host::StringList{L"h1", L"h2"}));
    EXPECT_EQ(Stored(third, 3), (host::StringList{L"h1", L"h2", L"lost"}));
    set.FreeRows();
    EXPECT_TRUE(set.Entries().empty());
}

// A comma inside a field cannot be stored, since it separates the fields of a record. The write is
// refused with a text naming field 5, and the document lock is back at its former mode afterwards.
TEST_F(TakeoffRowsTest, WritingBackHoldsTheDocumentLockAndReportsARefusal)
{
    const host::LockMode before = Doc().CurrentLock();
    TakeoffList list;
    rows.FillList(list.List());
    (void)list.List().SetItemText(0, 5, L"鋼管,白");
    rows.RowsFromList(list.List());
    const auto refusal = rows.WriteBackRows();
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find(L"field 5"), std::wstring::npos);
    EXPECT_EQ(Doc().CurrentLock(), before);
    // Field 5 was empty from the start, so finding it empty shows that no half-written record was
    // left.
    EXPECT_EQ(kxostd::SplitInfoRecord(Stored(first, 1)[2])[5], L"") << "the group kept its records";
    EXPECT_EQ(Stored(second, 1)[2], Record({{0, L"d2g1a"}, {24, L"d2key1"}}));
}

}  // namespace
}  // namespace kxostd_test

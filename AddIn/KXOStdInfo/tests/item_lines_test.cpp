/*
 * Checks the edits of a group's item lines, the mapping between records and list lines, and the
 * reading and writing of records shorter than 25 fields. The edit tests start from the group built
 * by Sample, apply edits and compare the short text form that Written makes of the result. They
 * pin down that fields 0 and 1, the labels, follow rules of their own while the details travel
 * together. The last test goes through a stored object: raw texts in, ReadInfoGroupSet with the
 * attribute lists, WriteInfoGroups, raw texts out.
 */
#include "AddIn/KXOStdInfo/info/item_lines.h"

#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"
#include "hostutil/xdata_core.h"

#include <functional>

namespace kxostd_test {
namespace {

using kxostd::InfoGroup;
using kxostd::InfoRecord;

// Puts the same detail into fields 2 and 18, so that Written can tell when an edit moves one
// without the other.
InfoRecord Line(const std::wstring& symbol, const std::wstring& name, const std::wstring& detail)
{
    InfoRecord record;
    record[0] = symbol;
    record[1] = name;
    record[2] = detail;   // work item
    record[18] = detail;  // a field without a list column moves with the details too
    return record;
}

// [A X] d1, [ ] d2, [B Y] d3 after the two header records.
InfoGroup Sample()
{
    // The header texts appear twice, in the group's last member and in field 0 of its first two
    // records, and both are filled alike here.
    InfoGroup group{1,
                    {InfoRecord{}, InfoRecord{}, Line(L"A", L"X", L"d1"), Line(L"", L"", L"d2"),
                     Line(L"B", L"Y", L"d3")},
                    {L"h1", L"h2"}};
    group.records[0][0] = L"h1";
    group.records[1][0] = L"h2";
    return group;
}

// Each item line as "[labels] details", the way the cases are written.
std::vector<std::wstring> Written(const InfoGroup& group)
{
    std::vector<std::wstring> lines;
    for (std::size_t r = kxostd::kHeaderRecordCount; r < group.records.size(); ++r) {
        const InfoRecord& record = group.records[r];
        if (record[2] != L"n")  // an inserted line has no field 18
            EXPECT_EQ(record[2], record[18]) << "details moved apart";
        const std::wstring labels = record[0].empty() && record[1].empty()
                                        ? L"[ ]"
                                        : L"[" + record[0] + L" " + record[1] + L"]";
        lines.push_back(record[2].empty() ? labels : labels + L" " + record[2]);
    }
    return lines;
}

kxostd::InfoListLine NewLine()
{
    kxostd::InfoListLine line;
    line[0] = L"ignored";  // an added line has no labels
    line[2] = L"n";
    return line;
}

TEST(ItemLines, InsertDeleteAndMoveKeepTheLabelsOnTheirLines)
{
    using Edit = std::function<bool(InfoGroup&)>;
    // The anchor and the side are captured by value because the returned edit runs later, in the
    // loop, when the parameters here are gone. It returns true itself, so insertions pass the same
    // check as the edits that can be refused.
    const auto insert = [](int anchor, bool below) -> Edit {
        return [=](InfoGroup& g) {
            kxostd::InsertItemRecord(g, NewLine(), anchor, below);
            return true;
        };
    };
    const struct {
        const char* what;
        Edit edit;
        std::vector<std::wstring> lines;
    } cases[] = {
        {"inserting above the first line",
         insert(0, false),
         {L"[A X] n", L"[ ] d1", L"[ ] d2", L"[B Y] d3"}},
        {"inserting above the second line",
         insert(1, false),
         {L"[A X] d1", L"[ ] n", L"[ ] d2", L"[B Y] d3"}},
        {"inserting below the second line",
         insert(1, true),
         {L"[A X] d1", L"[ ] d2", L"[B Y] n", L"[ ] d3"}},
        {"inserting below the last line",
         insert(2, true),
         {L"[A X] d1", L"[ ] d2", L"[B Y] d3", L"[ ] n"}},
        {"deleting the first line",
         [](InfoGroup& g) { return kxostd::DeleteItemLine(g, 0); },
         {L"[A X] d2", L"[B Y] d3"}},
        {"deleting the second line",
         [](InfoGroup& g) { return kxostd::DeleteItemLine(g, 1); },
         {L"[A X] d1", L"[B Y] d3"}},
        {"deleting the last line keeps it without details",
         [](InfoGroup& g) { return kxostd::DeleteItemLine(g, 2); },
         {L"[A X] d1", L"[ ] d2", L"[B Y]"}},
        {"moving the third line up",
         [](InfoGroup& g) { return kxostd::MoveItemUp(g, 2); },
         {L"[A X] d1", L"[ ] d3", L"[B Y] d2"}},
        {"moving the first line down",
         [](InfoGroup& g) { return kxostd::MoveItemDown(g, 0); },
         {L"[A X] d2", L"[ ] d1", L"[B Y] d3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InfoGroup group = Sample();
        ASSERT_TRUE(c.edit(group));
        EXPECT_EQ(Written(group), c.lines);
        EXPECT_EQ(group.records[0][0], L"h1") << "header records stay";
    }
}

TEST(ItemLines, EditsOutsideTheLinesChangeNothing)
{
    InfoGroup group = Sample();
    EXPECT_FALSE(kxostd::MoveItemUp(group, 0));
    EXPECT_FALSE(kxostd::MoveItemDown(group, 2));
    EXPECT_FALSE(kxostd::DeleteItemLine(group, 3));
    EXPECT_FALSE(kxostd::DeleteItemLine(group, -1));
    // Has to come before the insertion below, which does change the group.
    EXPECT_EQ(Written(group), Written(Sample()));
    kxostd::InsertItemRecord(group, NewLine(), std::nullopt, false);
    EXPECT_EQ(Written(group).back(), L"[ ] n") << "without an anchor a line is appended";
}

TEST(ItemLines, ListLinesMapColumnSixteenToTheRemark)
{
    InfoRecord record;
    for (int f = 0; f < kxostd::kInfoFieldCount; ++f)
        record[f] = std::to_wstring(f);
    const kxostd::InfoListLine line = kxostd::ListLineOf(record);
    EXPECT_EQ(line[15], L"15");
    // Column 16 shows field 17, so copying columns to fields of equal index would go wrong from
    // here on.
    EXPECT_EQ(line[16], L"17");
    kxostd::InfoListLine typed = line;
    typed[16] = std::wstring(300, L'r');
    typed[3] = L"B";
    kxostd::StoreListLine(record, typed);
    // Of the 300 characters typed, storing keeps the first 259.
    EXPECT_EQ(record[17].size(), 259u);
    EXPECT_EQ(record[3], L"B");
    EXPECT_EQ(record[16], L"16") << "fields without a column stay";
    EXPECT_EQ(record[18], L"18");
}

class ItemLinesDrawing : public StdInfoFixture {
protected:
    static kxostd::AttributeLists Lists()
    {
        // The lists come from the test data folder, and the match of 天井内 in the test below relies
        // on what is stored there.
        return kxostd::ReadAttributeLists(
            host::PathToText(fs::path(KX_TEST_DATA_DIR) / "stdinfo" / "Parts"));
    }
};

TEST_F(ItemLinesDrawing, ShortRecordsReadWithADerivedConstructionCode)
{
    // Field 0, fifteen empty fields and field 16: 17 pieces.
    const auto pieces17 = [](const std::wstring& first, const std::wstring& lookup) {
        return first + std::wstring(16, L',') + lookup;
    };
    const std::wstring seventeen = pieces17(L"h", L"PS");  // no construction name matches
    const std::wstring item17 = pieces17(L"P", L"PS");
    const std::wstring matched = pieces17(L"P", L"天井内");
    const std::wstring full = item17 + std::wstring(8, L',');  // 25 pieces, field 20 empty
    const host::ObjectId text = AddText(100, 100, L"A-1");
    ASSERT_EQ(hostutil::WriteXDataStrings(text, kxostd::InfoAppName(1),
                                          {seventeen, L"h2", item17, matched, full}),
              hostutil::XDataWrite::Written);
    // Reading derives field 20 from field 16 when the stored text ends before field 20. A match
    // gives the construction name; without one an item gets "-" and a header record stays empty.
    const kxostd::InfoGroupSet groups = kxostd::ReadInfoGroupSet(text, Lists());
    ASSERT_EQ(groups.size(), 1u);
    const auto& records = groups[0].records;
    EXPECT_EQ(records[0][20], L"") << "a header record without a match";
    EXPECT_EQ(records[2][20], L"-");
    EXPECT_EQ(records[3][20], L"天井内");
    EXPECT_EQ(records[4][20], L"") << "a stored field 20 wins, even empty";

    // Registering without edits: the header records as stored, the items with all 25 fields.
    ASSERT_EQ(kxostd::WriteInfoGroups(text, groups), std::nullopt);
    host::StringList stored;
    ASSERT_EQ(hostutil::ReadXDataStrings(text, kxostd::InfoAppName(1), stored),
              hostutil::XDataRead::Found);
    ASSERT_EQ(stored.size(), 5u);
    // Still 17 pieces, although the record in memory has 25 fields: a header is written from its
    // stored text, not joined again.
    EXPECT_EQ(stored[0], seventeen);
    EXPECT_EQ(stored[1], L"h2");
    // Four commas lead from field 16 to field 20 and four more reach field 24. The "-" derived on
    // reading is now part of the stored text, so the next read takes it as a stored value.
    EXPECT_EQ(stored[2], item17 + L",,,,-,,,,");
    EXPECT_EQ(stored[3], matched + L",,,,天井内,,,,");
    EXPECT_EQ(stored[4], full);
}

}  // namespace
}  // namespace kxostd_test

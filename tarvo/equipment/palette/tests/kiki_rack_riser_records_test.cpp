// The items a riser placed from the cable-rack palette takes: its sizes from the palette's width
// and height, its kind, material and pair code from the palette's size choice.
#include "tarvo/equipment/palette/kiki_rack_riser_records.h"

#include "host/base/encoding.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using tarvo::equipment::RackRiserRecordSource;

// Runs WriteRackRiserRecords on copies of a small item table and checks the value field, the
// second between the bars, of the items it may change. The function edits the list in place, so
// the tests compare the list afterwards with the table it started from. RackRiserValue looks an
// item up by id for the table-driven test; the other test compares whole lists.
const host::StringList kRackRiserList = {
    L"1|ラック竪|1.00|",   L"S121|200|6|1|99|1|", L"S122|50|6|1|99|1|",
    L"S016|-|9|1|21|1|",   L"S041|-|9|1|4|1|",    L"SNET|-|2|0|50|0|",
    L"S401|1200|6|1|99|1|"};

std::optional<std::wstring> RackRiserValue(const host::StringList& list, const wchar_t* id)
{
    const std::wstring prefix = std::wstring(id) + L"|";
    // The bar is part of the prefix, so an id matches whole. A missing item gives nullopt, which
    // differs from an empty value and fails the comparison.
    for (const std::wstring& item : list)
        if (item.starts_with(prefix))
            return host::Split(item, L"|")[1];
    return std::nullopt;
}

TEST(KikiRackRiserRecordsTest, ARackRiserTakesTheRackPalettesSizesAndSizeChoice)
{
    struct Case {
        const char* what;
        RackRiserRecordSource source;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> expected;
    };
    // Source fields stand in the order width, height, kind, material, pair code, and land in S121,
    // S122, S016, S041 and SNET. An empty field leaves its item alone, independently of the
    // others: the last case keeps 200 and 50 but still changes the kind. S401 has no source field
    // and stays 1200.
    const Case cases[] = {
        {"sizes and a full size choice",
         {L"600", L"100", L"ケーブルラック", L"ZM", L"CR0600100ZM001"},
         {{L"S121", L"600"},
          {L"S122", L"100"},
          {L"S016", L"ケーブルラック"},
          {L"S041", L"ZM"},
          {L"SNET", L"CR0600100ZM001"},
          {L"S401", L"1200"}}},
        {"no size choice: the table's kind, material and code stay",
         {L"400", L"150", L"", L"", L""},
         {{L"S121", L"400"}, {L"S122", L"150"}, {L"S016", L"-"}, {L"S041", L"-"},
          {L"SNET", L"-"}}},
        {"a choice of kind only: no pair code",
         {L"300", L"75", L"ケーブルラック", L"", L""},
         {{L"S016", L"ケーブルラック"}, {L"S041", L"-"}, {L"SNET", L"-"}}},
        {"empty sizes keep the table's",
         {L"", L"", L"ダクト", L"AL", L"CR0200050AL001"},
         {{L"S121", L"200"}, {L"S122", L"50"}, {L"S016", L"ダクト"}, {L"S041", L"AL"},
          {L"SNET", L"CR0200050AL001"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy per case, so that values written by one case cannot satisfy the next.
        host::StringList list = kRackRiserList;
        tarvo::equipment::WriteRackRiserRecords(c.source, list);
        EXPECT_EQ(list.size(), kRackRiserList.size()) << "nothing is appended";
        for (const auto& [id, value] : c.expected)
            EXPECT_EQ(RackRiserValue(list, id), std::wstring(value)) << host::ToUtf8(id);
    }
}

TEST(KikiRackRiserRecordsTest, ATableWithoutTheItemsGetsNoneOfThem)
{
    const host::StringList bare = {L"1|ラック竪|1.00|", L"S401|1200|6|1|99|1|"};
    host::StringList list = bare;
    tarvo::equipment::WriteRackRiserRecords(
        {L"600", L"100", L"ケーブルラック", L"ZM", L"CR0600100ZM001"}, list);
    // Comparing the whole list also shows that the heading and S401 are untouched.
    EXPECT_EQ(list, bare);
    host::StringList empty;
    tarvo::equipment::WriteRackRiserRecords({L"600", L"100", L"", L"", L""}, empty);
    EXPECT_TRUE(empty.empty());
}

}  // namespace

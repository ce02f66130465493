// The palette's attribute lists merged into a part's records: an existing record takes the new
// value, a missing one is appended with type 9 for kind 0 and type 6 otherwise, and the per-item
// list is used only at a valid index.
#include "pipe_palette_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing::pipe_attr_records_test {
namespace {

using PipeAttrRecordsTest = PipePaletteTest;

TEST_F(PipeAttrRecordsTest, PairsReplaceOrAppendRecordsByTheirKind)
{
    CPipeView& palette = OpenPalette();
    palette.m_attrLists[2] = {L"S401", L"3000,1", L"SNOT", L"memo,0", L"SLBL", L"A-1"};
    host::StringList records{L"4|RBL|1.00|", L"S401|2500|6|1|99|1|"};
    CPipeView_BuildAttrRecords(palette, 2, records);
    EXPECT_EQ(records, (host::StringList{L"4|RBL|1.00|", L"S401|3000|6|1|99|1|",
                                         L"SNOT|memo|9|1|99|1|", L"SLBL|A-1|6|1|99|1|"}));
}

TEST_F(PipeAttrRecordsTest, TheItemListCountsOnlyAtAValidIndexAndOtherNumbersDoNothing)
{
    CPipeView& palette = OpenPalette();
    palette.m_itemAttrLists = {{L"SA", L"1"}, {L"SB", L"2,0"}};
    struct Case {
        int list;
        int index;
        host::StringList expected;
    };
    const Case cases[] = {
        {4, 1, {L"SB|2|9|1|99|1|"}},
        {4, 0, {L"SA|1|6|1|99|1|"}},
        {4, 2, {}},
        {4, -1, {}},
        {5, 0, {}},
        {-1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "list " << c.list << " index " << c.index);
        palette.m_nItemAttrIndex = c.index;
        host::StringList records;
        CPipeView_BuildAttrRecords(palette, c.list, records);
        EXPECT_EQ(records, c.expected);
    }
}

}  // namespace
}  // namespace tarvo::testing::pipe_attr_records_test

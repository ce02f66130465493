// The design manager's attribute grid from a part table: the tab's ID filter, the grid lines of
// the table rows, the same part shown twice, an empty path and an unreadable table; and the
// shared routine's answer without a parts palette.
#include "tarvo/common/windows/part_attr_pane.h"

#include "tarvo/common/windows/design_manager.h"
#include "tarvo/common/routines/palette_routines.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/ui/frame_window.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;

TEST(PartAttrGrid, TheTabFilterDropsDashesAndARowWithoutFieldThreeShowsAll)
{
    // Field 3, counted from 0, is split at the commas, and "-" entries are dropped from the IDs.
    EXPECT_EQ(PartGridIdFilter({L"1", L"配管", L"x", L"S120,-,S121"}),
              (host::StringList{L"S120", L"S121"}));
    // Three fields end at index 2, so there is no ID list. The result is empty, which
    // PartGridLines and EntityGridLines take as "no filter" and not as "nothing allowed".
    EXPECT_TRUE(PartGridIdFilter({L"1", L"配管", L"x"}).empty());
}

TEST(PartAttrGrid, GridLinesAreFieldsTwoToEightOfLongEnoughRowsInTheFilter)
{
    // A row needs at least nine fields, because index 8 is the last one carried over. The tenth
    // field of the first row is therefore lost, and the third row is skipped even without a
    // filter.
    const std::vector<host::StringList> rows = {
        {L"a", L"b", L"S120", L"200", L"0", L"1", L"1", L"1", L"口径", L"extra"},
        {L"a", L"b", L"S121", L"400", L"0", L"1", L"2", L"1", L"幅"},
        {L"a", L"b", L"S122", L"300", L"0", L"1", L"3", L"1"},  // eight fields: skipped
        {L"a", L"b", L"SZAI", L"SGP", L"9", L"1", L"4", L"1", L"材質"},
    };
    EXPECT_EQ(PartGridLines(rows, {}),
              (host::StringList{L"S120|200|0|1|1|1|口径", L"S121|400|0|1|2|1|幅",
                                L"SZAI|SGP|9|1|4|1|材質"}));
    // The filter is compared with field 2, the ID, and the lines keep the order of the table.
    EXPECT_EQ(PartGridLines(rows, {L"S121", L"SZAI"}),
              (host::StringList{L"S121|400|0|1|2|1|幅", L"SZAI|SGP|9|1|4|1|材質"}));
}

TEST(PartAttrGrid, APlacedPartsLinesAreItsSixFieldElementsInTheFilterEndingInOne)
{
    const host::StringList record = {
        L"3|PUMP-A|1|",  // the record's head: three fields, never a line
        L"S120|50A|1|0|99|1|",
        L"S121|3.7|6|1|99|0|extra|",  // a seventh field is not carried
        L"SZAI|FC|9|0|",              // four fields: left out
        L"SBNM|P-1|2|0|99|1",         // six fields without the last "|"
    };
    struct Case {
        const char* name;
        host::StringList filter;
        host::StringList lines;
    };
    // The closing 1 is added after the sixth field and does not replace it: "SBNM|P-1|2|0|99|1"
    // ends in "|1|1". In the second case SZAI passes the filter but is still left out for having
    // four fields.
    const Case cases[] = {
        {"no filter", {}, {L"S120|50A|1|0|99|1|1", L"S121|3.7|6|1|99|0|1", L"SBNM|P-1|2|0|99|1|1"}},
        {"the filter's IDs only", {L"S121", L"SZAI"}, {L"S121|3.7|6|1|99|0|1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EntityGridLines(record, c.filter), c.lines);
    }
}

// Fixture with a real frame window, a grid view inside it and a table file on disk, so that the
// tests can change the table between calls and see whether the grid read it again.
class PartAttrGridViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The suite and test names make up the folder, so no two tests share a table.csv.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        // Files of an earlier run are removed first, as one test relies on none.csv being absent.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_table = host::PathToText(m_folder / "table.csv");
        // The frame has to exist before the view, which is created as its child and needs its
        // handle.
        ASSERT_TRUE(m_frame.Create({.text = L"設計",
                                    .style = host::style::kPopup | host::style::kVisible,
                                    .rect = {10, 10, 310, 410}}));
        ASSERT_TRUE(m_view.Create({.style = host::style::kChild | host::style::kVisible,
                                   .rect = {0, 0, 300, 400},
                                   .parent = m_frame.Handle()}));
    }
    void TearDown() override
    {
        (void)m_frame.Handle().Destroy();
        // Destroying the frame also destroys the child grid window. Messages still waiting are
        // handled here, while both C++ objects are alive.
        host::PumpUntilIdle();
    }
    void WriteTable(const std::wstring& text) const
    {
        // A failed ASSERT leaves only this helper and not the test that called it.
        ASSERT_EQ(host::WriteTextFile(host::NormalizePath(m_table), text, host::TextEncoding::Utf8),
                  host::Status::Ok);
    }
    // Returns just the values, which are field 3 of the table rows: a row "a|b|S120|200|..." shows
    // up as 200.
    host::StringList Values()
    {
        host::StringList names, values;
        m_view.GetAttAll(names, values);
        return values;
    }

    fs::path m_folder;
    std::wstring m_table;
    host::FrameWindow m_frame;
    CAttGridView m_view;
};

TEST_F(PartAttrGridViewTest, TheSamePartShownTwiceIsReadAgainOnlyAtTheThirdCall)
{
    WriteTable(L"a|b|S120|200|0|1|1|1|口径\na|b|S121|400|0|1|2|1|幅\n");
    ShowPartAttributesInGrid(m_view, m_table, {});
    EXPECT_EQ(m_view.GridFile(), m_table);
    EXPECT_EQ(Values(), (host::StringList{L"200", L"400"}));

    // The file changes between the calls, so a fresh read would show 250 and can be told from a
    // grid that was left alone.
    WriteTable(L"a|b|S120|250|0|1|1|1|口径\n");
    ShowPartAttributesInGrid(m_view, m_table, {});
    EXPECT_EQ(Values(), (host::StringList{L"200", L"400"})) << "the same part: nothing changes";
    // The skipped call also forgets the path. The third call therefore no longer finds the same
    // part in the grid and reads the file.
    EXPECT_TRUE(m_view.GridFile().empty());
    ShowPartAttributesInGrid(m_view, m_table, {});
    EXPECT_EQ(Values(), (host::StringList{L"250"}));
    EXPECT_EQ(m_view.GridFile(), m_table);
}

TEST_F(PartAttrGridViewTest, AnUnreadableTableKeepsTheGridAndNoPathEmptiesIt)
{
    WriteTable(L"a|b|S120|200|0|1|1|1|口径\na|b|S121|400|0|1|2|1|幅\n");
    ShowPartAttributesInGrid(m_view, m_table, {L"S121"});
    EXPECT_EQ(Values(), (host::StringList{L"400"}));

    // A failed read leaves the old rows in place but clears the remembered path, so the next call
    // for the earlier table is not taken for a repeat.
    ShowPartAttributesInGrid(m_view, host::PathToText(m_folder / "none.csv"), {});
    EXPECT_EQ(Values(), (host::StringList{L"400"}));
    EXPECT_TRUE(m_view.GridFile().empty());

    // This fills the grid again, so that the empty path in the next call has rows to remove.
    ShowPartAttributesInGrid(m_view, m_table, {});
    ShowPartAttributesInGrid(m_view, L"", {});
    EXPECT_TRUE(Values().empty());
    EXPECT_TRUE(m_view.GridFile().empty());
}

TEST_F(PartAttrGridViewTest, TheDesignManagerEntryFillsOnlyAnAttributeGrid)
{
    WriteTable(L"a|b|S120|200|0|1|1|1|口径\n");
    ShowPartAttributesInGrid(&m_view, m_table, 4);
    EXPECT_EQ(Values(), (host::StringList{L"200"}));
    // The entry takes a window of any kind and has to find out whether it is an attribute grid.
    // The frame and the null pointer must both be passed over without touching the view.
    ShowPartAttributesInGrid(&m_frame, m_table, 4);  // not a grid: left alone
    ShowPartAttributesInGrid(nullptr, m_table, 4);
    EXPECT_EQ(Values(), (host::StringList{L"200"}));
    // The parts palette is not open: the shared routine answers false.
    EXPECT_EQ(DesignManagerFrame(), nullptr);
    // With no design manager frame there is no grid to fill, and the caller learns this from the
    // return value.
    EXPECT_FALSE(KxceComn_ShowPartAttributes(m_table, 4));
}

}  // namespace
}  // namespace tarvo::testing

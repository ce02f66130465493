// The capacity table over targets of a drawing: which appliances make rows, their totals in
// the placed block's texts, and the run that finds nothing to draw.
#include "AddIn/KXEC/commands/capacity_table_command.h"
#include "AddIn/KXEC/tests/appliance_fixture.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace kxec {
namespace {

using namespace kxec_test;

// The system folder is the one in the source tree, so the figures come from the sample data and
// not from an installation. The scale of 100 is passed in directly as well.
CircuitContext TableContext()
{
    const auto folder = std::filesystem::path(KX_SOURCE_ROOT) / "data" / "System";
    return {host::PathArg(folder).Text(), 100.0};
}

// A set, so texts that occur in several cells appear once: it tells which texts the block holds,
// not how often. Members that are not texts do not open as such and are passed over.
std::set<std::wstring> BlockTexts(host::ObjectId block)
{
    std::set<std::wstring> texts;
    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        members = record->EntityIds();
    for (const host::ObjectId id : members)
        if (auto text = host::OpenForRead<host::Text>(id))
            texts.insert(text->TextString());
    return texts;
}

// Six targets give three rows. EQ-1 to EQ-3 share all their keys and total 100 + 60 + 60 = 220;
// EQ-4 has another name and 0.6, shown as 1. EQ-5 is dropped because a dash stands for no number,
// whereas the empty number of EQ-6 still makes a row, with an empty capacity counted as 0.
TEST(CapacityTableCommand, RowsTotalTheirAppliancesAndSkipUnnumberedOnes)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const host::ObjectIdList targets = {
        Appliance(drawing, L"EQ-1", Complete()),
        Appliance(drawing, L"EQ-2", With(Complete(), L"S728", L"60")),
        Appliance(drawing, L"EQ-3", With(Complete(), L"S728", L"60")),
        Appliance(drawing, L"EQ-4", With(With(Complete(), L"SNAM", L"換気扇"), L"S728", L"0.6")),
        Appliance(drawing, L"EQ-5", With(Complete(), L"S007", L"－")),
        Appliance(drawing, L"EQ-6", With(With(Complete(), L"S007", L""), L"S728", L"")),
    };
    const TableRows table = CollectTableRows(targets, TableContext());
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(CapacityText(table.rows[0]), L"220ＶＡ");
    EXPECT_EQ(table.rows[0].count, 3);
    EXPECT_EQ(table.rows[1].name, L"換気扇");  // one number, another name: its own row
    EXPECT_EQ(CapacityText(table.rows[1]), L"1ＶＡ");
    EXPECT_EQ(table.rows[2].number, L"");
    // The figure lists run parallel to the rows, one list for each row, because the drawing step
    // matches them by position.
    EXPECT_EQ(table.figures.size(), table.rows.size());

    // Starts as the opposite of the expected result, so the call has to write it; the next test
    // does the same the other way round.
    bool noRows = true;
    const host::ObjectId block = BuildCapacityTable(targets, TableSettings{}, TableContext(), noRows);
    EXPECT_FALSE(noRows);
    ASSERT_FALSE(block.IsNull());
    const auto texts = BlockTexts(block);
    for (const wchar_t* text : {L"220ＶＡ", L"1ＶＡ", L"0ＶＡ", L"1-1", L"照明", L"換気扇", L"回路番号"})
        EXPECT_TRUE(texts.contains(text)) << host::ToUtf8(text);
}

// The first target has a dash for its number and the second has neither voltage, capacity nor
// power kind, so no row comes of either. An empty target list must end the same way.
TEST(CapacityTableCommand, NoUsableTargetDrawsNothing)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const host::ObjectIdList targets = {
        Appliance(drawing, L"EQ-1", With(Complete(), L"S007", L"-")),
        Appliance(drawing, L"EQ-2", {{L"SNAM", L"照明"}, {L"S007", L"1-1"}}),  // no voltage item
    };
    for (const host::ObjectIdList& run : {targets, host::ObjectIdList{}}) {
        bool noRows = false;
        EXPECT_TRUE(BuildCapacityTable(run, TableSettings{}, TableContext(), noRows).IsNull());
        // The flag is needed beside the null id, since a null block can also mean that the block
        // table could not be opened.
        EXPECT_TRUE(noRows);
    }
}

}  // namespace
}  // namespace kxec

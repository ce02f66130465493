// The spec grids' contents: filled from spec records, emptied again, their material cells
// refreshed after a material went away, and the size ranges checked per run of one name.
#include "kxspec/grids/spec_grid_contents.h"

#include "kxspec/tables/table_readers.h"
#include "kxspec/tests/spec_test_support.h"

namespace kxspec::testing {
namespace {

// Fixture whose SetUp writes small tables, loads the sizes and materials into State() and builds
// one grid from them. The attribute texts stay in params, which Sources() lends out by pointer, so
// it must not be used after the fixture is gone.
class SpecGridContentsTest : public SpecTest {
protected:
    void SetUp() override
    {
        SpecTest::SetUp();
        folder = FreshFolder("contents");
        // Records carry the third field while the cells show a label: a lower size of 15 appears
        // as 15A.
        WriteCp932(folder / "FromTo.csv", L"15A|1/2B|15\n20A|3/4B|20\n25A|1B|25\n");
        ASSERT_TRUE(SpecTable_ReadFromTo(Text(folder / "FromTo.csv"), State().sizes));
        WriteCp932(folder / "Material.csv",
                   L"継手|1|SGP|継手/SGP\n継手|1|SUS|継手/SUS\n配管|0|SGP\n");
        ASSERT_TRUE(SpecTable_ReadMaterials(Text(folder / "Material.csv"), State().materials));
        // SGP allows N and W, SUS only W. Params.csv turns a code into the text shown, W into 溶接.
        WriteCp932(folder / "SPJT.csv", L"SGP|N,W\nSUS|W\n");
        WriteCp932(folder / "Params.csv", L"SPJT|N|ねじ込み\nSPJT|W|溶接\n");
        params = AttrParamTable::Read(Text(folder / "Params.csv"));
        ASSERT_TRUE(params);
        // Three groups of 2, 1 and 1 rows below one header row: 継手 is rows 1 and 2, 配管 row 3, and
        // 継手 again row 4. The repeated name lets the tests tell a group from a name.
        WriteCp932(folder / "tRow.odr", L"1\n継手|継手|2\n配管|配管|1\n継手|継手|1\n");
        // The spans give the column numbers used below: 品目 is 0, サイズ 1 and 2, 材質 3, 接合 4 and 備考 5.
        WriteCp932(folder / "t.odr", L"1\n品目||1\nサイズ||2|0|FromTo\n材質||1|0|Material\n"
                                     L"接合||1|0|SPJT\n備考||1|1|SPMEMO\n");
        ASSERT_EQ(BuildSpecGrid(grid, Text(folder / "tRow.odr"), Text(folder / "t.odr"), 1,
                                State(), ChoiceListOf({L"15A", L"20A", L"25A"})),
                  GridBuild::Built);
    }

    // Dereferences params, so it needs the ASSERT_TRUE in SetUp to have passed; a fatal failure
    // there keeps the test body from running.
    AttributeSources Sources() const { return {Text(folder) + L"/", &*params}; }
    std::vector<CObjGridCtrl*> Grids() { return {&grid}; }

    void SetRange(int row, const wchar_t* lower, const wchar_t* upper)
    {
        grid.SetValue(row, 1, lower);
        grid.SetValue(row, 2, upper);
    }

    fs::path folder;
    std::optional<AttrParamTable> params;
    CObjGridCtrl grid;
};

SpecRecord Record(int no, const wchar_t* name, const wchar_t* lower, const wchar_t* upper,
                  const wchar_t* material,
                  std::vector<std::pair<std::wstring, std::wstring>> attributes = {})
{
    SpecRecord r;
    r.no = no;
    r.name = name;
    r.lower = lower;
    r.upper = upper;
    r.material = material;
    r.attributes = std::move(attributes);
    return r;
}

TEST_F(SpecGridContentsTest, RecordsGoToTheRowsOfTheirNameAndNumber)
{
    // A record's number counts within the group of its name: 継手 2 goes to row 2, 配管 1 to row 3.
    // Number 3 finds no row in a group of two and 無い finds no group, so both are dropped.
    FillSpecGrids(Grids(),
                  {Record(2, L"継手", L"15", L"25", L"SGP", {{L"SPJT", L"F"}, {L"SPJT", L"W"},
                                                             {L"SPMEMO", L"memo"}}),
                   Record(1, L"配管", L"20", L"", L"SUS"),
                   Record(3, L"継手", L"15", L"20", L"SGP"),  // past the group's two rows
                   Record(1, L"無い", L"15", L"20", L"SGP")},
                  0, Sources());
    EXPECT_EQ(grid.ValueOf(2, 1), L"15A");
    EXPECT_EQ(grid.ValueOf(2, 2), L"25A");
    EXPECT_EQ(grid.ValueOf(2, 3), L"SGP");
    // The first pair whose value SGP allows: W, shown as its text.
    EXPECT_EQ(grid.ValueOf(2, 4), L"溶接");
    EXPECT_TRUE(grid.CellOf(2, 4).enabled);
    EXPECT_EQ(grid.ValueOf(2, 5), L"memo");
    EXPECT_TRUE(grid.CellOf(2, 5).enabled);
    EXPECT_EQ(grid.ValueOf(3, 1), L"20A");
    EXPECT_EQ(grid.ValueOf(3, 2), L"");
    EXPECT_EQ(grid.ValueOf(1, 3), L"");  // row 1 untouched
    EXPECT_EQ(grid.ValueOf(4, 3), L"");  // the second 継手 group is not the first

    // Size and material cells stay enabled when emptied, while the attribute cell goes back to
    // disabled in the inactive colour.
    ClearSpecGrids(Grids());
    EXPECT_EQ(grid.ValueOf(2, 1), L"");
    EXPECT_TRUE(grid.CellOf(2, 1).enabled);
    EXPECT_EQ(grid.ValueOf(2, 3), L"");
    EXPECT_TRUE(grid.CellOf(2, 3).enabled);
    EXPECT_EQ(grid.ValueOf(2, 4), L"");
    EXPECT_FALSE(grid.CellOf(2, 4).enabled);
    EXPECT_EQ(grid.CellOf(2, 4).interior, kInactiveCellRgb);
    EXPECT_EQ(grid.ValueOf(2, 0), L"継手");  // the row titles stay
}

TEST_F(SpecGridContentsTest, AMaterialThatAllowsNoCodeLeavesTheCellInactive)
{
    // STPG has no row in SPJT.csv, so the record's N is not taken; the material itself is still
    // written, though Material.csv does not list it.
    FillSpecGrids(Grids(), {Record(1, L"継手", L"15", L"20", L"STPG", {{L"SPJT", L"N"}})}, 0,
                  Sources());
    EXPECT_EQ(grid.ValueOf(1, 3), L"STPG");
    EXPECT_FALSE(grid.CellOf(1, 4).enabled);
    EXPECT_EQ(grid.ValueOf(1, 4), L"");
}

TEST_F(SpecGridContentsTest, RemovingAMaterialClearsEveryRowShowingIt)
{
    FillSpecGrids(Grids(),
                  {Record(1, L"継手", L"15", L"20", L"SUS", {{L"SPJT", L"W"}}),
                   Record(2, L"継手", L"20", L"25", L"SUS", {{L"SPJT", L"W"}}),
                   Record(1, L"配管", L"15", L"20", L"SGP")},
                  0, Sources());
    ASSERT_EQ(grid.ValueOf(1, 4), L"溶接");
    // The shortened list is a copy: State().materials keeps SUS, and the refresh goes by the list
    // it is handed.
    std::vector<MaterialRecord> left = State().materials;
    std::erase_if(left, [](const MaterialRecord& r) { return r.material == L"SUS"; });
    RefreshMaterialCells(Grids(), left, Sources());
    for (const int row : {1, 2}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(grid.ValueOf(row, 3), L"");
        EXPECT_EQ(grid.CellOf(row, 3).choiceList, L"\r\nSGP\r\n");
        EXPECT_TRUE(grid.CellOf(row, 3).enabled);
        EXPECT_EQ(grid.ValueOf(row, 4), L"");
        EXPECT_FALSE(grid.CellOf(row, 4).enabled);
    }
    EXPECT_EQ(grid.ValueOf(3, 3), L"SGP");  // still listed for 配管
    EXPECT_EQ(grid.rowDefs[0].materials.size(), 1u);
    ASSERT_TRUE(grid.CurrentCell());
    EXPECT_EQ(*grid.CurrentCell(), (std::pair{1, 1}));
}

struct RangeCase {
    const char* name;
    const wchar_t* rows[4][2];  // rows 1 … 4: 継手, 継手, 配管, 継手
    bool passes;
    const wchar_t* message;
};

TEST_F(SpecGridContentsTest, SizeRangesAreCheckedPerRunOfOneName)
{
    // 20A may end one range and start the next, but 15A to 20A and 15A to 25A share a stretch. In
    // the inverted case the ranges also meet, yet the message is the one for a bad range. The last
    // case repeats 15A to 25A in rows 1 and 4, which 配管 in row 3 keeps in separate runs.
    const RangeCase cases[] = {
        {"touching", {{L"15A", L"20A"}, {L"20A", L"25A"}, {L"", L""}, {L"", L""}}, true, L""},
        {"overlap", {{L"15A", L"20A"}, {L"15A", L"25A"}, {L"", L""}, {L"", L""}}, false,
         L"[継手]項目でサイズ範囲が重複しています。"},
        {"inverted first", {{L"25A", L"20A"}, {L"15A", L"25A"}, {L"", L""}, {L"", L""}}, false,
         L"[継手]項目でサイズ範囲が不正な項目があります。"},
        {"split by another name",
         {{L"15A", L"25A"}, {L"", L""}, {L"", L""}, {L"15A", L"25A"}}, true, L""},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All four rows are rewritten because the cases share one grid; the empty strings wipe the
        // ranges of the case before.
        for (int row = 1; row <= 4; ++row)
            SetRange(row, c.rows[row - 1][0], c.rows[row - 1][1]);
        std::wstring message;
        EXPECT_EQ(CheckSpecGridRanges(Grids(), 0, message), c.passes);
        EXPECT_EQ(message, c.message);
    }
}

}  // namespace
}  // namespace kxspec::testing

// The spec grids built from definition files: header titles and counts for one and two header
// rows and columns, covering and merging of titles, the cell states per column group, refused
// definitions, the stacking in the frame and the attribute cells of a material.
#include "kxspec/grids/spec_grid_build.h"

#include "kxspec/tables/table_readers.h"
#include "kxspec/tests/spec_test_support.h"

#include "host/ui/canvas.h"

namespace kxspec::testing {
namespace {

using host::grid::CellRange;

class SpecGridBuildTest : public SpecTest {
protected:
    void SetUp() override
    {
        SpecTest::SetUp();
        folder = FreshFolder("grids");
        WriteCp932(folder / "Material.csv",
                   L"継手|1|SGP|継手/SGP\n継手|1|SUS|継手/SUS\n配管|0|SGP\n");
        ASSERT_TRUE(SpecTable_ReadMaterials(Text(folder / "Material.csv"), State().materials));
        WriteCp932(folder / "SPJT.csv", L"SGP|N,W\nSUS|W\nSTPG|\n");
        WriteCp932(folder / "Params.csv",
                   L"SPJT|N|ねじ込み\nSPJT|W|溶接\nSPJT|F|フランジ\n");
        params = AttrParamTable::Read(Text(folder / "Params.csv"));
        ASSERT_TRUE(params);
    }

    GridBuild Build(const std::wstring& rows, const std::wstring& columns, int table = 1)
    {
        WriteCp932(folder / "tRow.odr", rows);
        WriteCp932(folder / "t.odr", columns);
        return BuildSpecGrid(grid, Text(folder / "tRow.odr"), Text(folder / "t.odr"), table,
                             State(), ChoiceListOf({L"15A", L"20A"}));
    }

    void SavePicture(const char* name)
    {
        const host::SizePx size = grid.ContentSize();
        host::Canvas canvas(size.cx, size.cy);
        grid.Paint(canvas);
        ASSERT_TRUE(canvas.SavePng(Text(folder / name)));
    }

    AttributeSources Sources() const { return {Text(folder) + L"/", &*params}; }

    fs::path folder;
    std::optional<AttrParamTable> params;
    CObjGridCtrl grid;
};

constexpr wchar_t kOneHeaderColumns[] =
    L"1\n品目||1\nサイズ||2|0|FromTo\n材質||1|0|Material\n接合||1|0|SPJT\n備考||1|1|SPMEMO\n";
constexpr wchar_t kTwoHeaderColumns[] =
    L"2\n品目|品目|2\nサイズ|サイズ|2|0|FromTo\n材質|材質|1|0|Material\n属性|接合|1|0|SPJT\n"
    L"属性|備考|1|1|SPMEMO\n";

TEST_F(SpecGridBuildTest, OneHeaderTitlesStandInRowAndColumnZero)
{
    ASSERT_EQ(Build(L"1\n継手|継手|2\n配管|配管|1\n", kOneHeaderColumns), GridBuild::Built);
    // R = 3 data rows (1 … 3), C - 1 = 5 data columns (1 … 5).
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.HeaderRows(), 1);
    EXPECT_EQ(grid.HeaderCols(), 1);
    EXPECT_EQ(grid.ValueOf(0, 1), L"サイズ");
    EXPECT_EQ(grid.ValueOf(0, 3), L"材質");
    EXPECT_EQ(grid.ValueOf(3, 0), L"配管");
    // The two size columns merge their equal titles; the row group's title runs down its rows.
    EXPECT_EQ(grid.DisplayRange(0, 2), (CellRange{0, 1, 0, 2}));
    EXPECT_EQ(grid.DisplayRange(2, 0), (CellRange{1, 0, 2, 0}));
    EXPECT_EQ(grid.CellOf(1, 0).fontWeight, host::kFontWeightBold);
    EXPECT_EQ(grid.ColWidth(0), 80);
    EXPECT_EQ(grid.ColWidth(4), 80);
    EXPECT_EQ(State().rowDefs.size(), 2u);
    EXPECT_EQ(State().rowDefs[1].table, 1);
    SavePicture("one-header.png");
}

TEST_F(SpecGridBuildTest, TwoHeadersPutDataFromRowTwoAndColumnTwo)
{
    ASSERT_EQ(Build(L"2\nチーズ|継手|2\n配管|配管|1\n", kTwoHeaderColumns, 2), GridBuild::Built);
    // Rows 2 … R+1 = 4 and columns 0 … C-1 = 6: the last defined row and column exist.
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.ColCount(), 6);
    EXPECT_EQ(grid.HeaderRows(), 2);
    EXPECT_EQ(grid.HeaderCols(), 2);
    EXPECT_EQ(grid.FrozenRows(), 1);
    EXPECT_EQ(grid.ColWidth(0), 20);
    // Equal titles over both header rows: one covering cell; different ones merge across row 0.
    EXPECT_EQ(grid.DisplayRange(1, 3), (CellRange{0, 2, 1, 3}));
    EXPECT_EQ(grid.DisplayRange(0, 6), (CellRange{0, 5, 0, 6}));
    EXPECT_EQ(grid.ValueOf(1, 5), L"接合");
    // A group titled like its category covers both header columns; another stands turned in
    // column 0 and merges down its rows.
    EXPECT_EQ(grid.DisplayRange(4, 1), (CellRange{4, 0, 4, 1}));
    EXPECT_EQ(grid.CellOf(2, 0).fontOrientation, 900);
    EXPECT_EQ(grid.CellOf(2, 1).fontOrientation, 0);
    EXPECT_EQ(grid.DisplayRange(3, 0), (CellRange{2, 0, 3, 0}));
    EXPECT_EQ(grid.ValueOf(3, 1), L"継手");
    SavePicture("two-header.png");
}

TEST_F(SpecGridBuildTest, EachColumnGroupGetsItsCellState)
{
    ASSERT_EQ(Build(L"1\n継手|継手|1\n無|無|1\n", kOneHeaderColumns), GridBuild::Built);
    const auto size = grid.CellOf(1, 1);
    EXPECT_EQ(size.control, kSpecComboControl);
    EXPECT_EQ(size.choiceList, L"\r\n15A\r\n20A\r\n");
    EXPECT_TRUE(size.enabled);
    const auto material = grid.CellOf(1, 3);
    EXPECT_EQ(material.control, kSpecComboControl);
    EXPECT_EQ(material.choiceList, L"\r\nSGP\r\nSUS\r\n");
    EXPECT_TRUE(material.enabled);
    EXPECT_EQ(material.interior, kActiveCellRgb);
    // A category without materials: a material cell with an empty choice list.
    EXPECT_EQ(grid.CellOf(2, 3).choiceList, L"\r\n");
    const auto attribute = grid.CellOf(1, 4);  // flag 0: an inactive list cell
    EXPECT_EQ(attribute.control, kSpecComboControl);
    EXPECT_FALSE(attribute.enabled);
    EXPECT_EQ(attribute.interior, kInactiveCellRgb);
    const auto typed = grid.CellOf(1, 5);  // flag 1 with a kind: an inactive typed cell
    EXPECT_EQ(typed.control, host::grid::kDefaultCellControl);
    EXPECT_FALSE(typed.enabled);
}

struct RefusedCase {
    const char* name;
    const wchar_t* rows;
    const wchar_t* columns;
    GridBuild expected;
};

TEST_F(SpecGridBuildTest, UnusableDefinitionsFailOrLeaveTheGridEmpty)
{
    const RefusedCase cases[] = {
        {"three header columns", L"3\n継手|継手|1\n", kOneHeaderColumns, GridBuild::Failed},
        {"three header rows", L"1\n継手|継手|1\n", L"3\n品目||1\nサイズ||2|0|FromTo\n",
         GridBuild::Failed},
        {"first span not H", L"2\n継手|継手|1\n", kOneHeaderColumns, GridBuild::Failed},
        {"size span 1", L"1\n継手|継手|1\n", L"1\n品目||1\nサイズ||1|0|FromTo\n", GridBuild::Failed},
        {"material span 2", L"1\n継手|継手|1\n", L"1\n品目||1\n材質||2|0|Material\n",
         GridBuild::Failed},
        {"no row groups", L"1\n", kOneHeaderColumns, GridBuild::Empty},
        {"no column groups", L"1\n継手|継手|1\n", L"1\n", GridBuild::Empty},
        // A definition grown past what a spec table holds (a damaged file) is refused, named.
        {"more rows than a grid holds", L"1\n継手|継手|600\n継手|継手|401\n", kOneHeaderColumns,
         GridBuild::Failed},
        {"rows below none", L"1\n継手|継手|-5\n", kOneHeaderColumns, GridBuild::Failed},
        {"more columns than a grid holds", L"1\n継手|継手|1\n",
         L"1\n品目||1\nサイズ||2|0|FromTo\n材質||1|0|Material\n備考||197|1|SPMEMO\n",
         GridBuild::Failed},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        CObjGridCtrl fresh;
        WriteCp932(folder / "tRow.odr", c.rows);
        WriteCp932(folder / "t.odr", c.columns);
        EXPECT_EQ(BuildSpecGrid(fresh, Text(folder / "tRow.odr"), Text(folder / "t.odr"), 1,
                                State(), L"\r\n"),
                  c.expected);
    }
    EXPECT_EQ(BuildSpecGrid(grid, Text(folder / "missingRow.odr"), Text(folder / "t.odr"), 1,
                            State(), L"\r\n"),
              GridBuild::Empty);
}

TEST(SpecGridLayout, GridsThatFitShrinkTheFrameAndTallOnesShareIt)
{
    const host::RectPx frame{10, 10, 610, 410};
    const SpecGridLayout small = LayoutSpecGridRects({3, 4}, 20, frame);
    ASSERT_EQ(small.grids.size(), 2u);
    // Each as tall as its own rows, so the taller one is not cut.
    EXPECT_EQ(small.grids[0], (host::RectPx{20, 30, 600, 90}));
    EXPECT_EQ(small.grids[1], (host::RectPx{20, 90, 600, 170}));
    EXPECT_EQ(small.frame, (host::RectPx{10, 10, 610, 10 + 7 * 20 + 30}));

    // 3 × 10 rows of 20: 600 px do not fit; the frame keeps its size, 370 px shared by 3.
    const SpecGridLayout tall = LayoutSpecGridRects({10, 10, 10}, 20, frame);
    ASSERT_EQ(tall.grids.size(), 3u);
    for (const host::RectPx& r : tall.grids)
        EXPECT_EQ(r.Height(), 123);
    EXPECT_EQ(tall.grids[1].top, tall.grids[0].bottom);
    EXPECT_EQ(tall.frame, frame);
}

TEST_F(SpecGridBuildTest, AMaterialSetsItsRowsAttributeCellsOnly)
{
    ASSERT_EQ(Build(L"1\n継手|継手|2\n", kOneHeaderColumns), GridBuild::Built);
    grid.SetValue(1, 4, L"溶");  // part of the longer choice 溶接: kept
    grid.SetValue(1, 5, L"memo");
    EXPECT_EQ(UpdateAttributeCells(grid, 1, L"SGP", Sources()), 1);
    const auto joint = grid.CellOf(1, 4);
    EXPECT_EQ(joint.choiceList, L"\r\nねじ込み\r\n溶接\r\n");
    EXPECT_TRUE(joint.enabled);
    EXPECT_EQ(joint.value, L"溶");
    const auto memo = grid.CellOf(1, 5);  // typed, no list: enabled for a material, emptied
    EXPECT_TRUE(memo.enabled);
    EXPECT_EQ(memo.value, L"");
    EXPECT_FALSE(grid.CellOf(2, 4).enabled);  // the other row is untouched

    grid.SetValue(1, 4, L"ねじ込み");  // not a choice of SUS: emptied
    UpdateAttributeCells(grid, 1, L"SUS", Sources());
    EXPECT_EQ(grid.ValueOf(1, 4), L"");
    EXPECT_EQ(grid.CellOf(1, 4).choiceList, L"\r\n溶接\r\n");

    UpdateAttributeCells(grid, 1, L"STPG", Sources());  // allows no code: inactive
    EXPECT_FALSE(grid.CellOf(1, 4).enabled);
    EXPECT_EQ(grid.CellOf(1, 4).interior, kInactiveCellRgb);
    EXPECT_EQ(grid.CellOf(1, 4).choiceList, L"");
    UpdateAttributeCells(grid, 1, L"", Sources());  // no material: the typed cell goes grey
    EXPECT_FALSE(grid.CellOf(1, 5).enabled);
}

}  // namespace
}  // namespace kxspec::testing

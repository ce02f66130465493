// Where the calculation tables are found and the look-ups over them: pipe size tables by kind
// (never outside the material folder), symbol text sizes, table sizes of a pipe kind, pipe-kind
// coefficients, gas values, refrigerant table names and pipe symbols.
#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"

namespace {

namespace fs = std::filesystem;

using TableLookupsTest = kxcal_test::CalTablesFixture;

// A kind is turned into a file name by adding -RT.csv, and that file is looked for in the material
// folder alone. A kind with path parts in it must give an empty path, even where the path would
// lead back to an existing table.
TEST_F(TableLookupsTest, APipeKindFindsItsTableInTheMaterialFolderOnly)
{
    cKXCAL_ComFunc calc(1);
    const fs::path material = fs::path(KX_TEST_DATA_DIR) / "cal_system" / "材質";
    EXPECT_EQ(host::ToPath(calc.GetPipeSizeTablePath(L"SGP")), material / "SGP-RT.csv");
    // The path carries the file's own spelling, SGP-RT.csv, although the kind was given in lower
    // case.
    EXPECT_EQ(host::ToPath(calc.GetPipeSizeTablePath(L"sgp")), material / "SGP-RT.csv")
        << "found caselessly";
    // Each names an existing table by a way out of the folder and back.
    for (const wchar_t* kind : {L"NONE", L"..\\材質\\SGP", L"../材質/SGP", L"\\材質\\SGP",
                                L"C:\\SGP", L"", L"Addin\\..\\SGP"}) {
        SCOPED_TRACE(host::ToUtf8(kind));
        // An empty path is how the look-up says no, and the load must refuse the same kinds.
        EXPECT_EQ(calc.GetPipeSizeTablePath(kind), L"");
        EXPECT_FALSE(calc.LoadPipeSizeTable(kind));
    }
    // Looking up a path loads nothing, so after the refused loads the table is still empty.
    EXPECT_TRUE(calc.Tables().pipeSizes.empty());
}

TEST_F(TableLookupsTest, TheSymbolTextSizeIsLookedUpByTheNameWithoutItsLastExtension)
{
    struct Case {
        const wchar_t* name;
        bool found;
        double size;
    };
    // Only the last extension is cut off: A01.b.dxf is looked up as A01.b and gives 3.5, while
    // A01.dxf is looked up as A01 and gives 2.5. Blanks around the name are ignored.
    const Case cases[] = {
        {L"A01.dxf", true, 2.5}, {L"A01.b.dxf", true, 3.5}, {L" A01 ", true, 2.5},
        {L"A01", true, 2.5},     {L"A02.dxf", false, 0.0},
    };
    cKXCAL_ComFunc calc(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        // Starting at -1 shows that the output is written in every case, with 0.0 when the name is
        // not found.
        double size = -1;
        EXPECT_EQ(calc.GetSymbolTextSize(c.name, size), c.found);
        EXPECT_EQ(size, c.size);
    }
    // Switches to a system folder that has no text size table. A new calculation object is needed,
    // because calc keeps the table it has already loaded.
    OwnSystemFolder();
    cKXCAL_ComFunc without(1);
    double size = -1;
    EXPECT_FALSE(without.GetSymbolTextSize(L"A01.dxf", size)) << "no table";
    EXPECT_EQ(size, 0.0);
}

TEST_F(TableLookupsTest, TableSizesOfAKindRoundUpAndStepToTheNextLarger)
{
    // Both kinds are loaded into the same object, so the look-ups have to pick the rows of the
    // kind asked for.
    cKXCAL_ComFunc calc(1);
    ASSERT_TRUE(calc.LoadPipeSizeTable(L"SGP"));  // 20, 25, 32
    ASSERT_TRUE(calc.LoadPipeSizeTable(L"WT"));   // 20, 25, 30, 40, 50, 75
    struct Case {
        const wchar_t* kind;
        double size, roundedUp, nextLarger;
    };
    // Rounding up keeps a size that is in the table, stepping does not: SGP 25 rounds to 25 and
    // steps to 32. Past the largest size, or for an unknown kind, rounding returns the size as
    // given and stepping returns 0, as SGP 40 gives 40 and 0.
    const Case cases[] = {
        {L"SGP", 21, 25, 25},   {L"SGP", 40, 40, 0}, {L"SGP", 25, 25, 32}, {L"SGP", 32, 32, 0},
        {L" SGP ", 10, 20, 20}, {L"WT", 31, 40, 40}, {L"NONE", 21, 21, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.kind) + " " + std::to_string(c.size));
        EXPECT_EQ(calc.RoundUpToTableSize(c.kind, c.size), c.roundedUp);
        EXPECT_EQ(calc.GetNextLargerSize(c.kind, c.size), c.nextLarger);
    }
}

TEST_F(TableLookupsTest, NamedTablesGiveThePipeKindCoefficientAndTheGasValue)
{
    // No table is loaded by hand here: the look-ups load what they need, which is why
    // IsNamedTableLoaded is true further down. A name that is not in the table gives 0.0, so zero
    // means not found.
    cKXCAL_ComFunc calc(4);
    EXPECT_EQ(calc.GetPipeKindCoefficient(L"VP"), 140.0);
    EXPECT_EQ(calc.GetPipeKindCoefficient(L" SGP"), 100.0);
    EXPECT_EQ(calc.GetPipeKindCoefficient(L"CU"), 0.0);
    EXPECT_EQ(calc.GetGasValue(L"都市ガス"), 0.93);
    EXPECT_EQ(calc.GetGasValue(L"プロパン"), 0.99);
    EXPECT_EQ(calc.GetGasValue(L"灯油"), 0.0);
    EXPECT_TRUE(calc.IsNamedTableLoaded(L"配管管種.csv"));
    EXPECT_FALSE(calc.IsNamedTableLoaded(L"配管管種.CSV")) << "names compare exactly";
}

TEST_F(TableLookupsTest, RefrigerantTableNamesComeFromTheUnitsPipeSizeTable)
{
    // The three calls read three table names from the same row, found by unit table 1 and the
    // capacity 5.6. The blank before the capacity is ignored, and a capacity or unit table that is
    // not there gives an empty name.
    cKXCAL_ComFunc calc(5);
    EXPECT_EQ(calc.GetRefrigerantSize1(1, L" 5.6"), L"冷媒2管.csv");
    EXPECT_EQ(calc.GetRefrigerantSize2(1, L"5.6"), L"冷媒2管B.csv");
    EXPECT_EQ(calc.GetRefrigerantSize3(1, L"5.6"), L"冷媒3管.csv");
    EXPECT_EQ(calc.GetRefrigerantSize1(1, L"9.0"), L"");
    EXPECT_EQ(calc.GetRefrigerantSize1(2, L"5.6"), L"") << "no outdoor table";
    std::vector<CalUnitPipeSizeRow> rows;
    EXPECT_TRUE(calc.GetRefrigerantRows(1, rows));
    ASSERT_EQ(rows.size(), 1u);
    // rows still holds the one row read above, so this also shows that the failed call empties it.
    EXPECT_FALSE(calc.GetRefrigerantRows(2, rows));
    EXPECT_TRUE(rows.empty());
}

TEST_F(TableLookupsTest, APipeSymbolIsTheRowWhoseDimensionsGiveThePartsSizeElseTheFirstRow)
{
    // The selector counts from 0: 0 is the two-pipe table, 1 a table without rows, 2 the
    // three-pipe table.
    const std::array<std::wstring, 3> tables{L"冷媒2管.csv", L"冷媒空.csv", L"冷媒3管.csv"};
    struct Case {
        const char* name;
        int selector;
        const wchar_t* s120;
        const wchar_t* symbol;
        const wchar_t* file;
    };
    // A row's dimensions are joined with x in their stored order and compared with S120, so
    // 9.52x19.05 finds a row and 19.05x9.52 does not. In the last case the three sizes find the
    // row of the three-pipe table although selector 0 names the two-pipe one.
    const Case cases[] = {
        {"two pipes: liquid x gas", 0, L"9.52x19.05", L"記号B", L"B02.dxf"},
        {"no row matches: the first row", 0, L"1x1", L"記号A", L"A01.dxf"},
        {"gas x liquid is no size written", 0, L"19.05x9.52", L"記号A", L"A01.dxf"},
        {"three pipes: liquid x discharge x suction", 2, L"9.52x12.7x15.88", L"記号C", L"C01.dxf"},
        {"three pipes named by the two-pipe table", 0, L"9.52x12.7x15.88", L"記号C", L"C01.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refrigerant rows pile up in the object, so each case gets its own and cannot be answered
        // from a table an earlier case loaded.
        cKXCAL_ComFunc calc(5);
        const host::ObjectId part = Pipe(L"RT-R", {0, 0, 0}, {50, 0, 0}, 1, {{L"S120", c.s120}});
        // Both texts start with a wrong value, so the checks show that they are really
        // overwritten.
        std::wstring symbol = L"stale", file = L"stale";
        EXPECT_TRUE(calc.FindPipeSymbol(part, c.selector, 1, tables, symbol, file));
        EXPECT_EQ(symbol, c.symbol);
        EXPECT_EQ(file, c.file);
    }
    cKXCAL_ComFunc calc(5);
    // This size matches no row, so the answer would have to come from the fallback to the first
    // row, and the table of selector 1 has none.
    const host::ObjectId part = Pipe(L"RT-R", {0, 0, 0}, {50, 0, 0}, 1, {{L"S120", L"1x1"}});
    std::wstring symbol = L"stale", file = L"stale";
    EXPECT_FALSE(calc.FindPipeSymbol(part, 1, 1, tables, symbol, file))
        << "a table loaded without rows leaves no first row";
    EXPECT_EQ(symbol, L"");
    EXPECT_EQ(file, L"");
    EXPECT_FALSE(calc.FindPipeSymbol(part, 0, 1, {L"無い.csv", L"", L""}, symbol, file))
        << "a table that cannot be loaded";
    EXPECT_FALSE(calc.FindPipeSymbol(host::ObjectId{}, 0, 1, tables, symbol, file))
        << "no S120 to read";
}

}  // namespace

// The calculation table files: the line format every loader shares (comments, blank lines, the
// separator, quoted fields), which columns each loader keeps, the refrigerant tables' header,
// and that a table is read once per calculation object.
#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"

namespace {

using kxcal_test::CalTablesFixture;
namespace fs = std::filesystem;

using TableLoadersTest = CalTablesFixture;

// Five lines go in and three rows come out. The comment line and the empty line vanish, while the
// line of three blanks becomes a row of zeros and empty texts between size 20 and size 25.
TEST_F(TableLoadersTest, ACommentIsSkippedAndALineOfBlanksIsARowOfZeros)
{
    const fs::path system = OwnSystemFolder();
    WriteTable(system / "材質" / "SGP-RT.csv",
               L"# size|kind|outer|wall|equivalent\r\n"
               L"20|SGP|27.2|2.8|2|SGP20|立管20\r\n"
               L"   \r\n"
               L"\r\n"
               L"25\t|SGP|34.0|3.2|3.7|SGP25|立管25|extra\r\n");
    // The kind SGP leads to the file SGP-RT.csv written above, so the table has to be in place
    // before the load.
    cKXCAL_ComFunc calc(1);
    ASSERT_TRUE(calc.LoadPipeSizeTable(L"SGP"));
    const auto& rows = calc.Tables().pipeSizes;
    // An assertion rather than an expectation, because the checks below index rows 0 to 2.
    ASSERT_EQ(rows.size(), 3u) << "the empty line is skipped, the blank one is not";
    EXPECT_EQ(rows[0].kind, L"SGP");
    EXPECT_EQ(rows[0].size, 20.0);
    // The three numbers come from columns two to four, so the first of them is the text SGP read
    // as a number. That gives 0.0 ahead of 27.2 and 2.8.
    EXPECT_EQ(rows[0].numbers, (std::array<double, 3>{0.0, 27.2, 2.8})) << "a text reads as 0";
    EXPECT_EQ(rows[0].equivalent, 2.0);
    EXPECT_EQ(rows[0].texts, (std::array<std::wstring, 2>{L"SGP20", L"立管20"}));
    EXPECT_EQ(rows[1].size, 0.0);
    EXPECT_EQ(rows[1].equivalent, 0.0);
    EXPECT_EQ(rows[1].texts[0], L"");
    EXPECT_EQ(rows[2].size, 25.0) << "the tab is removed";
    EXPECT_EQ(rows[2].equivalent, 3.7);
}

TEST_F(TableLoadersTest, WithoutASeparatorSettingTablesSplitAtABarAndNamedTablesAtAComma)
{
    // With no separator set, the two kinds of table fall back differently: the drain unit table
    // splits at a bar, a named table at a comma.
    const fs::path system = OwnSystemFolder(L"");
    WriteTable(system / "Addin" / "計算機能" / "排水単位テーブル.csv", L"75|20\r\n");
    // Split at commas, the first line has six fields. The bar stays inside a|b, the blanks around
    // c go, and the sixth field f is dropped because a named row has five columns.
    WriteTable(system / "Addin" / "計算機能" / "配管流量.csv", L"10,a|b, c ,d,e,f\r\n20\r\n");
    cKXCAL_ComFunc calc(2);
    EXPECT_EQ(calc.GetFieldSeparator(), L"|");
    ASSERT_TRUE(calc.LoadDrainUnitTable());
    ASSERT_EQ(calc.Tables().drainUnits.size(), 1u);
    EXPECT_EQ(calc.Tables().drainUnits[0].size, 75.0);
    EXPECT_EQ(calc.Tables().drainUnits[0].units, 20.0);

    std::vector<CalNamedRow> rows;
    ASSERT_TRUE(calc.GetNamedTableRows(L"配管流量.csv", rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].table, L"配管流量.csv");
    EXPECT_EQ(rows[0].columns, (std::array<std::wstring, 5>{L"10", L"a|b", L"c", L"d", L"e"}))
        << "five columns kept, trimmed";
    EXPECT_EQ(rows[1].columns[1], L"") << "a short row keeps the rest empty";
    // The vector still holds the two rows of the call before, so finding it empty afterwards shows
    // that a failed call clears its output.
    EXPECT_FALSE(calc.GetNamedTableRows(L"ダクト風量.csv", rows)) << "no such file";
    EXPECT_TRUE(rows.empty());
}

TEST_F(TableLoadersTest, AQuotedFieldHoldingTheSeparatorStaysOneFieldWithItsQuotes)
{
    const fs::path system = OwnSystemFolder();
    // The bar inside the quotes must not split the line. If it did, the name would be cut after A
    // and the size would no longer be read from 2.5.
    WriteTable(system / "Addin" / "計算機能" / "記号文字サイズ.csv", L"\"A|B\"|2.5\r\nC|3\r\n");
    cKXCAL_ComFunc calc(1);
    ASSERT_TRUE(calc.LoadSymbolTextSizes());
    const auto& rows = calc.Tables().symbolTextSizes;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, L"\"A|B\"");
    EXPECT_EQ(rows[0].size, 2.5);
}

TEST_F(TableLoadersTest, ARefrigerantTableHeadedThreePipeReadsFiveTextColumnsElseFour)
{
    cKXCAL_ComFunc calc(5);
    ASSERT_TRUE(calc.LoadRefrigerantSizeTable(1, L"冷媒2管.csv"));
    ASSERT_TRUE(calc.LoadRefrigerantSizeTable(1, L"冷媒3管.csv"));
    // Both loads add to this one vector in load order: two rows from the first file, then one from
    // the second. The tableName and threePipe members tell them apart.
    const auto& rows = calc.Tables().pipeSymbols;
    ASSERT_EQ(rows.size(), 3u) << "the headers are no rows";
    EXPECT_EQ(rows[0].threePipe, 0);
    EXPECT_EQ(rows[0].capacity, 5.6);
    // A two-pipe row leaves the middle dimension empty, so its second size sits in the third
    // place, just where a three-pipe row keeps its last size.
    EXPECT_EQ(rows[0].dimensions, (std::array<std::wstring, 3>{L"9.52", L"", L"15.88"}));
    EXPECT_EQ(rows[0].symbolText, L"記号A");
    EXPECT_EQ(rows[0].symbolFile, L"A01.dxf");
    EXPECT_EQ(rows[1].symbolFile, L"B02.dxf") << "a seventh column overrides the file name";
    EXPECT_EQ(rows[2].threePipe, 1);
    EXPECT_EQ(rows[2].tableName, L"冷媒3管.csv");
    EXPECT_EQ(rows[2].dimensions, (std::array<std::wstring, 3>{L"9.52", L"12.7", L"15.88"}));
    EXPECT_EQ(rows[2].symbolText, L"記号C");
    EXPECT_EQ(rows[2].symbolFile, L"C01.dxf");
}

// Loading is repeatable: a second call for a loaded table succeeds without touching the file or
// adding rows. The fileReads counter makes this visible, as the return value is true both times.
TEST_F(TableLoadersTest, EachTableFileIsReadOncePerCalculationObject)
{
    cKXCAL_ComFunc calc(1);
    // Seven loads of seven separate tables, the two simultaneous-use tables counting one each. The
    // lambda captures calc by reference, so both runs work on the same object.
    const auto loadAll = [&] {
        EXPECT_TRUE(calc.LoadPipeSizeTable(L"SGP"));
        EXPECT_TRUE(calc.LoadSimultaneousUseTable(1));
        EXPECT_TRUE(calc.LoadSimultaneousUseTable(2));
        EXPECT_TRUE(calc.LoadDrainUnitTable());
        EXPECT_TRUE(calc.LoadSymbolTextSizes());
        EXPECT_TRUE(calc.LoadUnitPipeSizeTable(1));
        EXPECT_TRUE(calc.LoadNamedTable(L"配管管種.csv"));
    };
    loadAll();
    EXPECT_EQ(calc.Tables().fileReads, 7u);
    EXPECT_TRUE(calc.AreUsageRatesLoaded());
    EXPECT_EQ(calc.Tables().usageRates.size(), 9u);
    // Both simultaneous-use tables share the usageRates vector, so a row's table number has to be
    // checked to know which one it belongs to.
    EXPECT_EQ(calc.Tables().usageRates[5].table, 2) << "the flush-valve rows follow";
    loadAll();
    EXPECT_EQ(calc.Tables().fileReads, 7u) << "every table was loaded already";
    // Still three rows, not six: the repeated load did not append the table again.
    EXPECT_EQ(calc.Tables().pipeSizes.size(), 3u);

    // The reset drops the rows and the record of what was loaded, but not the read counter. The
    // next load therefore reads the file again and the count goes from 7 to 8.
    calc.ResetTables();
    EXPECT_TRUE(calc.Tables().pipeSizes.empty()) << "a reset empties the tables";
    EXPECT_TRUE(calc.LoadPipeSizeTable(L"SGP"));
    EXPECT_EQ(calc.Tables().fileReads, 8u);
}

TEST_F(TableLoadersTest, AMissingFileOrSystemFolderFailsTheLoadWithoutARow)
{
    cKXCAL_ComFunc calc(1);
    EXPECT_FALSE(calc.LoadPipeSizeTable(L"NONE"));
    EXPECT_FALSE(calc.LoadRefrigerantSizeTable(1, L"無い.csv"));
    // The counter stands for files really read, so the two failed attempts leave it at 0.
    EXPECT_EQ(calc.Tables().fileReads, 0u) << "nothing to read";
    // Clearing the ini file takes the system folder away. A second object is built after that, and
    // its folder and table path are empty texts rather than errors.
    KxComn_SetIniFile(L"");
    cKXCAL_ComFunc without(1);
    EXPECT_EQ(without.GetSystemFolder(), L"");
    EXPECT_EQ(without.GetDrainUnitTablePath(), L"");
    EXPECT_FALSE(without.LoadDrainUnitTable());
    EXPECT_TRUE(without.Tables().drainUnits.empty());
}

}  // namespace

// The arithmetic of a placement by unit rate and the small services of the bar: counts, scales,
// rotations, grid size, the column test, the file test and the choice of a part's symbol drawing.
#include "AddIn/KXGenTaniDlg/parts/delimited_table.h"
#include "AddIn/KXGenTaniDlg/placement/bar_services.h"
#include "AddIn/KXGenTaniDlg/placement/part_symbol.h"
#include "AddIn/KXGenTaniDlg/placement/unit_rate_count.h"

#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(UnitRateCount, CountsFromTheRateOrTheFixedNumber)
{
    struct Case {
        const wchar_t* rate;
        double area;
        int count;
        double before;
    };
    const Case cases[] = {
        {L"10", 24.0, 3, 2.4},   // rounded up
        {L"*5", 24.0, 5, 5.0},   // fixed, whatever the area
        {L"*2.7", 99.0, 2, 2.0}, // fraction cut off
        {L"0", 24.3, 25, 24.3},  // no rate: the area itself
        {L"8", 24.0, 3, 3.0},    // exact
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const gentani::UnitRateCount n = gentani::CountPartsForRate(c.rate, c.area);
        EXPECT_EQ(n.count, c.count);
        EXPECT_DOUBLE_EQ(n.beforeRounding, c.before);
    }
}

TEST(UnitRateCount, ScaleFieldFollowsTheDrawingScale)
{
    struct Case {
        const wchar_t* list;
        double scale;
        const wchar_t* value;
    };
    const Case cases[] = {
        {L"1.0,0.5,0.3", 100, L"0.5"}, {L"1.0,0.5,0.3", 5, L"1.0"},
        {L"1.0,0.5,0.3", 50, L"0.3"},  {L"1.0,0.5,0.3", 250, L"1.0"},
        {L"2,3,4,5,6,7/x", 10, L"7"},  {L"2,3,4,5,6,7", 20, L"6"},
        {L"2,3,4,5,6,7", 30, L"5"},    {L"2,3,4,5,6,7", 0.5, L"2"},
        {L"", 100, L"1.0"},            {L",0.5", 100, L"1.0"},
        {L"1.0,0.5", 20, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::wstring(c.list) + L" @ " + std::to_wstring(c.scale));
        EXPECT_EQ(gentani::ScaleValueForDrawingScale(c.list, c.scale), c.value);
    }
}

TEST(UnitRateCount, PartsNeverStandUpsideDown)
{
    EXPECT_DOUBLE_EQ(gentani::PartRotationDeg(120), -60);
    EXPECT_DOUBLE_EQ(gentani::PartRotationDeg(270), 90);
    EXPECT_DOUBLE_EQ(gentani::PartRotationDeg(90), 90);
    EXPECT_DOUBLE_EQ(gentani::PartRotationDeg(300), 300);
    EXPECT_DOUBLE_EQ(gentani::PartRotationDeg(0), 0);
}

TEST(UnitRateCount, GridColumnsFromWidthRowsFromCount)
{
    struct Case {
        double width;
        int total, columns, rows;
    };
    const Case cases[] = {{6.0, 10, 12, 2}, {0.3, 4, 1, 4}, {6.0, 24, 12, 2},
                          {6.0, 25, 12, 3}, {2.0, 0, 4, 1}};
    for (const Case& c : cases) {
        int columns = 0, rows = 0;
        gentani::GridSizeFor(c.width, c.total, columns, rows);
        EXPECT_EQ(columns, c.columns) << c.width << " " << c.total;
        EXPECT_EQ(rows, c.rows) << c.width << " " << c.total;
    }
}

TEST(BarServices, ColumnListedReadsItemsAsTheRuntimeDoes)
{
    EXPECT_TRUE(gentani::IsColumnListed(3, L"1,3,10"));
    EXPECT_TRUE(gentani::IsColumnListed(10, L"1,3,10"));
    EXPECT_FALSE(gentani::IsColumnListed(0, L"1,3,10"));
    EXPECT_FALSE(gentani::IsColumnListed(2, L"1,3,10"));
    EXPECT_TRUE(gentani::IsColumnListed(7, nullptr));
    EXPECT_TRUE(gentani::IsColumnListed(0, L""));
    EXPECT_FALSE(gentani::IsColumnListed(1, L""));
    EXPECT_TRUE(gentani::IsColumnListed(0, L"1,x"));  // "x" reads 0
    EXPECT_TRUE(gentani::ColumnSelected(L"2, 3", 3));
}

class PartFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    std::wstring Write(const char* name, const char* text)
    {
        std::ofstream(m_folder / name) << text;
        return host::PathToText(m_folder / name);
    }
    std::wstring Folder() const { return host::PathToText(m_folder); }
    fs::path m_folder;
};

TEST_F(PartFiles, FileExistsOnlyForReadableFiles)
{
    EXPECT_TRUE(gentani::FileExists(Write("a.txt", "x")));
    EXPECT_FALSE(gentani::FileExists(Folder()));
    EXPECT_FALSE(gentani::FileExists(Folder() + L"/none.txt"));
    EXPECT_FALSE(gentani::FileExists(L""));
}

TEST_F(PartFiles, SymbolDrawingComesFromTheTableNames)
{
    const std::wstring part = Folder() + L"\\ABC-01.dxf";
    struct Case {
        const char* table;
        std::wstring drawing;
        bool scaleFixed;
    };
    const Case cases[] = {
        {"SSNM|SYM|SDNM|SYM2|SSCL|1.0,0.5|", Folder() + L"\\SYM-01.dxf", false},
        {"SSNM|SYM|SSCL|1.0|", part, false},           // SDNM missing
        {"SSNM|SYM|SDNM|-|SSCL|1.0|", part, false},    // "-" is empty
        {"SSNM|SYM|SDNM|SYM2|", Folder() + L"\\SYM-01.dxf", true},  // no scale list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const std::wstring table = Write("ABC.csv", c.table);
        const gentani::SymbolDrawing symbol = gentani::ChooseSymbolDrawing(part, table);
        EXPECT_EQ(host::NormalizePath(symbol.path), host::NormalizePath(c.drawing));
        EXPECT_EQ(symbol.variant, L"01");
        EXPECT_EQ(symbol.scaleFixed, c.scaleFixed);
        EXPECT_TRUE(symbol.tableRead);
    }
    const gentani::SymbolDrawing unreadable =
        gentani::ChooseSymbolDrawing(part, Folder() + L"\\none.csv");
    EXPECT_EQ(unreadable.path, part);
    EXPECT_TRUE(unreadable.scaleFixed);
    EXPECT_FALSE(unreadable.tableRead);
}

}  // namespace

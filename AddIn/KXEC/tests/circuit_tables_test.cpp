// The figure table, the power kinds and the pick lists as the capacity add-in reads them.
#include "AddIn/KXEC/records/circuit_context.h"
#include "AddIn/KXEC/records/circuit_tables.h"

#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kxec {
namespace {

namespace fs = std::filesystem;

// The row with too few fields is dropped, while one with an extra field is kept. Both rows for
// 回路100.dxf stay in the list and the later one is found, with voltage 200 and height 4.
TEST(CircuitTables, FigureRowsNeedFourFieldsAndTheLaterRowWins)
{
    const auto figures = ParseFigureRows({L"回路100.dxf|100|電灯|2.5|", L"short|100|",
                                          L"回路200.dxf|200|動力|3|x", L"回路100.dxf|200|動力|4"});
    ASSERT_EQ(figures.size(), 3u);
    const auto found = FindFigure(figures, L"回路100.dxf");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->voltage, L"200");
    EXPECT_EQ(found->textHeight, L"4");
    EXPECT_FALSE(FindFigure(figures, L"none.dxf"));
    // Two rows match 動力 at 200, those of 回路200.dxf and the later 回路100.dxf, and again the later
    // one wins. Kind and voltage must match in the same row: 電灯 is listed only at 100, so asking
    // for it at 200 finds nothing.
    const auto byKind = FindFigureByKind(figures, L"動力", L"200");
    ASSERT_TRUE(byKind);
    EXPECT_EQ(byKind->file, L"回路100.dxf");
    EXPECT_FALSE(FindFigureByKind(figures, L"電灯", L"200"));
}

// Only rows whose first field is S306 are kept, which is four of the five, including the one with
// an empty code. Where two codes share a label the first is taken, so 電灯 gives A and not C; the
// figures go by the later row instead.
TEST(CircuitTables, PowerKindsAreTheS306Rows)
{
    const auto kinds = ParsePowerKindRows({L"SM01|1|桝|", L"S306|A|電灯|", L"S306||無記号|",
                                           L"S306|B|動力|", L"S306|C|電灯|"});
    ASSERT_EQ(kinds.size(), 4u);
    EXPECT_EQ(KindLabelFor(kinds, L"B"), L"動力");
    EXPECT_EQ(KindCodeFor(kinds, L"電灯"), L"A");
    // An empty code is a valid entry here, so the empty result does not tell a label without a
    // code from one that is not listed.
    EXPECT_EQ(KindCodeFor(kinds, L"無記号"), L"");
    EXPECT_EQ(KindLabelFor(kinds, L"Z"), L"");
}

TEST(CircuitTables, TableLinesSkipCommentsAndDecodeEscapes)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // A folder named after the suite and the test keeps its files apart from those of other tests.
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
    fs::create_directories(folder);
    const fs::path file = folder / "list.csv";
    // Written in binary so that the CRLF line ends reach the file unchanged. The stream is a
    // temporary that closes at the end of the statement, so the file is complete before it is
    // read.
    std::ofstream(file, std::ios::binary) << "# capacities\r\n100\r\n\r\n1\\U+0030\r\n1500\r\n";
    const auto lines = ReadTableLines(file);
    ASSERT_TRUE(lines);
    // The comment and the blank line are gone, and the escape U+0030 has become the digit 0,
    // turning the fourth line into 10.
    EXPECT_EQ(*lines, (host::StringList{L"100", L"10", L"1500"}));
    EXPECT_FALSE(ReadTableLines(folder / "no_such_table.csv"));
}

// Ties the sample tables together: each figure's kind needs a non-empty code among the power
// kinds, or the appliances set from it would count as incomplete, and each figure's file must
// exist beside the table.
TEST(CircuitTables, SampleDataHasTwoFiguresWhoseKindsAreListed)
{
    const fs::path data = fs::path(KX_SOURCE_ROOT) / "data";
    const auto figureLines = ReadTableLines(data / "System" / "Custom" / fs::u8path("回路番号図形.csv"));
    const auto kindLines = ReadTableLines(data / "Parts" / fs::u8path("属性IDパラメータ.csv"));
    ASSERT_TRUE(figureLines && kindLines);
    const auto figures = ParseFigureRows(*figureLines);
    const auto kinds = ParsePowerKindRows(*kindLines);
    ASSERT_EQ(figures.size(), 2u);
    for (const CircuitFigure& figure : figures) {
        EXPECT_FALSE(KindCodeFor(kinds, figure.kind).empty()) << figure.kind;
        EXPECT_TRUE(fs::exists(data / "System" / "Custom" / host::ToPath(figure.file))) << figure.file;
    }
    // A label without a code: what is written for it counts as unset.
    EXPECT_EQ(KindCodeFor(kinds, L"非常"), L"");
    // The comparison also fails when the file cannot be read, since a missing list is not equal to
    // any list.
    EXPECT_EQ(ReadTableLines(data / "System" / "Custom" / fs::u8path("番号.csv")),
              (host::StringList{L"1-1", L"1-2", L"1-3"}));
}

// When nothing supplies the context, the folder is empty and the scale is 100. A piece without a
// readable kind gives -1.
TEST(CircuitTables, WithoutTheMainPlugInTheContextHasItsDefaults)
{
    const CircuitContext context = ReadCircuitContext();
    EXPECT_EQ(context.systemFolder, L"");
    EXPECT_EQ(context.scale, 100.0);
    EXPECT_EQ(PieceKind(host::ObjectId()), -1);
    // The path is the same whether or not the folder ends in a backslash: one is added only where
    // it is lacking.
    EXPECT_EQ(CustomFile({L"C:\\KX\\", 100.0}, L"容量.csv"), L"C:\\KX\\Custom\\容量.csv");
    EXPECT_EQ(CustomFile({L"C:\\KX", 100.0}, L"a"), L"C:\\KX\\Custom\\a");
}

}  // namespace
}  // namespace kxec

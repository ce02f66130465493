// The parts preview's lists: items from the part tables, rows for parts with drawings, view
// suffixes from the menu, the unit rate of a chosen row and the action of a double click.
#include "AddIn/KXGenTaniDlg/ui/preview_items.h"

#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(PreviewViews, SuffixesFollowTheNamesAndTheMenuSkipsSeparators)
{
    EXPECT_EQ(gentani::ViewSuffix(L"平面"), L"-01");
    EXPECT_EQ(gentani::ViewSuffix(L"右側面"), L"-03");
    EXPECT_EQ(gentani::ViewSuffix(L"その他"), L"-07");
    EXPECT_FALSE(gentani::ViewSuffix(L"上面"));
    EXPECT_EQ(gentani::ViewSuffix(gentani::ViewNameAtPosition(3)), L"-03");
    EXPECT_EQ(gentani::ViewSuffix(gentani::ViewNameAtPosition(9)), L"-07");
    for (const int separator : {32781, 32784, 32787, 32778, 32789})
        EXPECT_FALSE(gentani::ViewPositionOfCommand(separator)) << separator;
    EXPECT_EQ(gentani::ViewPositionOfCommand(32779), 0);
    EXPECT_EQ(gentani::ViewPositionOfCommand(32788), 9);
}

class PreviewItemsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root / "照明");
        Write("照明/LT-A.csv", "x|x|SSNM|LT-A|1|0|1|1|\n");
        Write("照明/LT-A-01.dxf", "0\nEOF\n");
        Write("照明/LT-A-03.dxf", "0\nEOF\n");
        Write("照明/NONAME.csv", "x|x|S501|A|1|0|1|1|\n");
        Write("照明/PV.csv", "x|x|SSNM|PV|1|0|1|1|\nx|x|SPNM|PVAR|1|0|1|1|\n");
        Write("照明/LT-C.csv", "x|x|SSNM|LT-C|1|0|1|1|\n");
        Write("照明/LT-C-01.dxf", "0\nEOF\n");
        m_parts = host::PathToText(m_root) + L"/";
    }
    void Write(const char* name, const char* text) { std::ofstream(m_root / name) << text; }
    fs::path m_root;
    std::wstring m_parts;
};

TEST_F(PreviewItemsTest, TablesWithoutSymbolNamesAndPartsWithoutDrawingsGetNoRow)
{
    EXPECT_TRUE(gentani::PreviewRows(gentani::BuildPreviewItems(m_parts, {}, L"-01")).empty());
    const host::StringList parts = {L"照明/LT-A", L"照明/NONAME", L"照明/MISSING", L"照明/PV",
                                    L"照明/LT-C"};
    const gentani::PreviewItems items = gentani::BuildPreviewItems(m_parts, parts, L"-01");
    ASSERT_EQ(items.symbolPaths.size(), 3u);  // no SSNM, no table: left out
    EXPECT_EQ(items.symbolPaths[1], m_parts + L"照明/PVAR");  // parametric without drawings
    EXPECT_EQ(items.partIndexes, (std::vector<std::size_t>{0, 3, 4}));
    const auto rows = gentani::PreviewRows(items);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, L"LT");  // "-A" is cut as a variant suffix would be
    EXPECT_EQ(rows[1].item, 2u);
    // Right side view: LT-A has a drawing, LT-C has none.
    const auto right = gentani::PreviewRows(gentani::BuildPreviewItems(m_parts, parts, L"-03"));
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0].item, 0u);
}

TEST_F(PreviewItemsTest, TheRateOfARowIsTheRateOfItsOwnPart)
{
    const host::StringList parts = {L"照明/LT-A", L"照明/NONAME", L"照明/PV", L"照明/LT-C"};
    const host::StringList rates = {L"10", L"20", L" *5 ", L"30"};
    const gentani::PreviewItems items = gentani::BuildPreviewItems(m_parts, parts, L"-01");
    const auto rows = gentani::PreviewRows(items);
    ASSERT_EQ(rows.size(), 2u);
    // The second row follows a part without SSNM and a part without drawing.
    EXPECT_EQ(gentani::UnitRateOfItem(items, rates, rows[1].item), L"30");
    EXPECT_EQ(gentani::UnitRateOfItem(items, rates, 1), L"*5");
    EXPECT_FALSE(gentani::UnitRateOfItem(items, rates, 7));
    EXPECT_FALSE(gentani::UnitRateOfItem(items, {L"10"}, rows[1].item));
}

TEST_F(PreviewItemsTest, DoubleClickActions)
{
    const gentani::PreviewItems items =
        gentani::BuildPreviewItems(m_parts, {L"照明/LT-A", L"照明/PV", L"照明/LT-C"}, L"-03");
    EXPECT_EQ(gentani::ActionForItem(items, 0), gentani::PlacePartAction::HandOver);
    EXPECT_EQ(gentani::ActionForItem(items, 1), gentani::PlacePartAction::VariablePart);
    EXPECT_EQ(gentani::ActionForItem(items, 2), gentani::PlacePartAction::Nothing);  // no drawing
    EXPECT_EQ(gentani::ActionForItem(items, 3), gentani::PlacePartAction::Nothing);
}

}  // namespace

// Formulas recalculated after a write: what a read then shows, checked through the adapter.
#include "sheetlink/sheet_link.h"
#include "sheetlink_test_support.h"

#include <gtest/gtest.h>

namespace {

using sheetlink::testing::CopyOfFixture;

// Writes inputs into a copy of the formula book and reads the dependent cells back at once,
// without a save or an explicit recalculation in between. SetUp gives each test its own link with
// the first sheet selected, and Text reads one cell through it.
class SheetLinkRecalculation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_link.Init());
        ASSERT_TRUE(m_link.Open(CopyOfFixture("formulas.xlsx")));
        ASSERT_TRUE(m_link.OpenSheet(0));
    }
    std::wstring Text(const wchar_t* reference)
    {
        std::wstring text = L"<unread>";
        EXPECT_TRUE(m_link.GetData(reference, &text)) << host::ToUtf8(reference);
        return text;
    }
    CSheetLink m_link;
};

TEST_F(SheetLinkRecalculation, AWrittenInputChangesTheFormulasThatDependOnIt)
{
    // Inputs are passed as texts yet count as numbers: C1 is twice B1, so 25 gives 50 and 5 gives
    // 10.
    ASSERT_TRUE(m_link.PutData(L"B1", L"25"));
    EXPECT_EQ(Text(L"C1"), L"50");
    EXPECT_EQ(Text(L"C2"), L"78") << "a sum over a range and another formula";
    EXPECT_EQ(Text(L"C3"), L"big");
    ASSERT_TRUE(m_link.PutData(L"B1", L"5"));
    EXPECT_EQ(Text(L"C1"), L"10");
    EXPECT_EQ(Text(L"C3"), L"small");
}

TEST_F(SheetLinkRecalculation, ARowWriteRecalculatesAndErrorsShowTheirCode)
{
    const std::vector<std::wstring> inputs = {L"4", L"0", L"2"};
    // The row write runs across C1 and removes its formula, so C2 must pick up the written 0.
    ASSERT_TRUE(m_link.PutRowData(L"B", 1, &inputs));  // B1 4, C1 0 (over its formula), D1 2
    EXPECT_EQ(Text(L"C1"), L"0") << "a value written over a formula replaces it";
    EXPECT_EQ(Text(L"C2"), L"7");
    EXPECT_EQ(Text(L"C4"), L"#DIV/0!");
}

}  // namespace

// The sorted number combos, the typed command line, the angle normaliser and the checks of
// typed numbers.
#include "AddIn/Steel3D/input_checks.h"

#include "AddIn/Steel3D/project_floors.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/editor/command_line_window.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace steel3d::test {
namespace {

// Gives each test an empty combo box. The combo is created as a child of a popup window, so the
// owner has to exist first; the assertions stop the set-up if either window fails.
class InputChecksTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        ASSERT_TRUE(m_owner.Create({.className = std::wstring(host::kStaticClass),
                                    .style = host::style::kPopup,
                                    .rect = {0, 0, 300, 200}}));
        ASSERT_TRUE(m_combo.Create({.className = std::wstring(host::kComboBoxClass),
                                    .style = host::style::kChild,
                                    .rect = {0, 0, 200, 100},
                                    .parent = m_owner.Handle(),
                                    .id = 101}));
    }
    // Reads the entries back in display order, so a comparison checks both the texts and the
    // sorting.
    host::StringList Items() const
    {
        host::StringList items;
        for (int i = 0; i < m_combo.Count(); ++i)
            items.push_back(m_combo.ItemText(i));
        return items;
    }
    host::Window m_owner;
    host::ComboBox m_combo;
};

// The function may rewrite the items as well as add one. In mode 99, "2.0" typed into 1 and 3 is
// written as "2" between them, yet the answer is -1 because no item equals the typed text. With 1
// and 2 in the combo the formatted "2" is already there, so nothing is added and the answer is its
// index, 1.
TEST_F(InputChecksTest, ANumberTypedIntoTheComboIsSortedInFormattedByTheMode)
{
    const struct {
        const char* what;
        host::StringList items;
        const wchar_t* text;
        int mode;
        // Position answered for the typed text; -1 does not mean that the combo was left
        // unchanged.
        int index;
        // All entries after the call. Existing ones can change too: mode 100 turns "2" into
        // "2.00", and 2000, 500 come back in ascending order.
        host::StringList after;
    } cases[] = {
        {"mode 99: 2 between 1 and 3", {L"1", L"3"}, L"2", 99, 1, {L"1", L"2", L"3"}},
        {"mode 99: 2.0 is not an item itself", {L"1", L"3"}, L"2.0", 99, -1, {L"1", L"2", L"3"}},
        {"mode 99 writes 1.5 and 2", {L"2"}, L"1.5", 99, 0, {L"1.5", L"2"}},
        {"mode 100 writes two decimals", {L"2"}, L"1.50", 100, 0, {L"1.50", L"2.00"}},
        {"mode 0 into an empty combo", {}, L"7", 0, 0, {L"7"}},
        {"a text that is no number counts as 0", {L"abc", L"5"}, L"3", 0, 1, {L"0", L"3", L"5"}},
        {"an item equal in any case is answered", {L"1", L"3"}, L"3", 99, 1, {L"1", L"3"}},
        {"the search covers the first item too", {L"A", L"3"}, L"a", 0, 0, {L"A", L"3"}},
        {"an item equal to the formatted text", {L"1", L"2"}, L"2.0", 99, 1, {L"1", L"2"}},
        {"another mode takes the decimals", {L"10"}, L"2.5", 1, 0, {L"2.5", L"10"}},
        {"mode 99: 1000 found at once", {L"500", L"1000"}, L"1000", 99, 1, {L"500", L"1000"}},
        {"mode 99: 1000 in its place without .0",
         {L"2000", L"500"},
         L"1000",
         99,
         1,
         {L"500", L"1000", L"2000"}},
        {"a text unlike its formatted form is inserted, then not found",
         {L"500"},
         L"1000.00",
         99,
         -1,
         {L"500", L"1000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_combo.ResetContent();
        for (const std::wstring& item : c.items)
            m_combo.AddString(item);
        EXPECT_EQ(Steel3D_AddSortedComboNumber(m_combo, c.text, c.mode), c.index);
        EXPECT_EQ(Items(), c.after);
    }
    // Sorted by value, not by text: as strings "100" would come before "50", but 50 has to land at
    // index 0.
    m_combo.ResetContent();
    m_combo.AddString(L"100");
    EXPECT_EQ(Steel3D_AddComboValue(m_combo, L"50", 0), 0);
    EXPECT_EQ(Items(), (host::StringList{L"50", L"100"}));
}

// Arguments go in by pointer, as a qsort comparison takes them. The answer is -1 whichever side
// holds the NaN, so swapping the two does not flip the sign there.
TEST_F(InputChecksTest, RealsCompareForAnAscendingSortWithNaNAsSmaller)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double a, b;
        int result;
    } cases[] = {{2, 1, 1}, {1, 2, -1}, {1.5, 1.5, 0}, {nan, 1, -1}, {1, nan, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(Steel3D_CompareReals(&c.a, &c.b), c.result) << c.a << " " << c.b;
}

// Results run from 0 up to but not including 360, and values within a small tolerance of a full
// turn become 0. So 725 gives 5 and -90 gives 270, while 360.004 and -0.005 both give 0 but
// 359.999 stays as it is.
TEST_F(InputChecksTest, AnglesAreBroughtIntoAFullTurn)
{
    const struct {
        double in, out;
    } cases[] = {{370, 10},    {-90, 270}, {720, 0}, {0.005, 0}, {-0.005, 0}, {359.999, 359.999},
                 {360.004, 0}, {45, 45},   {725, 5}, {0.004, 0}, {-0.004, 0}, {360, 0}};
    for (const auto& c : cases) {
        double angle = c.in;
        EXPECT_EQ(Steel3D_NormalizeDegrees(&angle), 0);
        EXPECT_NEAR(angle, c.out, 1e-9) << c.in;
    }
    // The return value is a status: 0 when the angle was normalised in place, 1 for a null
    // pointer.
    EXPECT_EQ(Steel3D_NormalizeDegrees(nullptr), 1);
}

// These checks look at the characters only, so a text that passes need not hold a number: the
// empty text, "-" and "." are accepted. Callers have to allow for that before converting.
// Exponents and full-width digits are refused.
TEST_F(InputChecksTest, TypedNumbersHoldDigitsAtMostOnePointAndASignOnlyFirst)
{
    // isNumeric is the dialogs' check: the same after white space is trimmed at both ends.
    const struct {
        const wchar_t* text;
        bool isSigned, isUnsigned, isNumeric;
    } cases[] = {
        {L"", true, true, true},           {L"12.5", true, true, true},
        {L"-12.5", true, false, true},     {L"1.2.3", false, false, false},
        {L"1-2", false, false, false},     {L"-", true, false, true},
        {L".", true, true, true},          {L"1e3", false, false, false},
        {L" 1", false, false, true},       {L" 7 ", false, false, true},
        {L"\t-3\r\n", false, false, true}, {L"1 2", false, false, false},
        {L"12a", false, false, false},     {L"--1", false, false, false},
        {L"１２", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        EXPECT_EQ(Steel3D_IsSignedDecimal(c.text), c.isSigned);
        EXPECT_EQ(Steel3D_IsUnsignedDecimal(c.text), c.isUnsigned);
        EXPECT_EQ(Steel3D_IsNumericText(c.text), c.isNumeric);
    }
}

TEST_F(InputChecksTest, TypedTextReachesTheCommandLineCharacterByCharacter)
{
    Steel3D_TypeToCommandLine(L"LINE");
    EXPECT_EQ(host::CommandLinePendingText(host::CommandLineKind::Text), L"LINE");
    // The escape goes through the same character path as the letters, and clears the "LINE" still
    // pending from the call above.
    Steel3D_TypeToCommandLine(L"\x1b");
    EXPECT_EQ(host::CommandLinePendingText(host::CommandLineKind::Text), L"")
        << "one escape drops the gathered word";
}

}  // namespace
}  // namespace steel3d::test

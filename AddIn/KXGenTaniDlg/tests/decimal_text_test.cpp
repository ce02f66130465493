// The number texts of the section records.
#include "AddIn/KXGenTaniDlg/records/decimal_text.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace {

TEST(TrimDecimalZeros, CutsTrailingZerosDownToOneDigitOrAtThePoint)
{
    struct Case {
        const wchar_t* text;
        bool integer;
        const wchar_t* expected;
    };
    // With false, one digit stays after the point and a whole number gains none; with true, the
    // text is cut at the point without rounding, so " 3.9 " gives "3".
    const Case cases[] = {
        {L"12.50", false, L"12.5"},    {L"3.000000", false, L"3.0"}, {L"7", false, L"7"},
        {L"  2.500000 ", false, L"2.5"}, {L"10.0", false, L"10.0"}, {L"100", false, L"100"},
        {L"12.50", true, L"12"},       {L"7", true, L"7"},           {L" 3.9 ", true, L"3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        std::wstring text = c.text;
        EXPECT_EQ(gentani::TrimDecimalZeros(text, c.integer), c.expected);
        // A fresh copy, so this check does not depend on what the first call did to its argument.
        std::wstring alias = c.text;
        EXPECT_EQ(gentani::TrimTrailingZeros(alias, c.integer), c.expected);
    }
    EXPECT_EQ(gentani::DecimalText(6), L"6.0");
    EXPECT_EQ(gentani::DecimalText(2.5), L"2.5");
}

}  // namespace

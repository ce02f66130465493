// Tidied decimals of number texts.
#include "tarvo/routeedit/rework/number_texts.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Trims a table of texts in place, blanks around the number included.
TEST(NumberTextsTest, TrailingZerosGoOnlyAfterADecimalPoint)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* tidied;
    };
    // "1200" keeps its zeros for want of a point, "100.05" because it ends in 5; "300." loses the
    // bare point.
    const Case cases[] = {
        {L"12.50", L"12.5"}, {L"300.", L"300"}, {L"1200", L"1200"},   {L"12.00", L"12"},
        {L" 150.000000 ", L"150"}, {L"\t0.0", L"0"}, {L"", L""}, {L"  ", L""},
        {L"100.05", L"100.05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        std::wstring text = c.text;
        TrimTrailingZeros(text);
        EXPECT_EQ(text, c.tidied);
    }
}

}  // namespace

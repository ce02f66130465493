// The number that follows a pit number.
#include "AddIn/KxBox/numbering/next_number.h"

#include "host/base/encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(NextNumber, CountsOnOrChangesTheLastLetter)
{
    struct Case {
        const wchar_t* number;
        const wchar_t* next;
    };
    // A leading number counts up by one, and a last letter moves on within its own case, Z going
    // back to A. "A1", "#" and the empty text come back unchanged.
    const Case cases[] = {
        {L"9", L"10"},  {L"0", L"1"}, {L"-3", L"-2"}, {L"12A", L"13"},  // the letter is lost
        {L"B", L"C"},   {L"Z", L"A"}, {L"z", L"a"},   {L"PZ", L"PA"},
        {L"A1", L"A1"}, {L"#", L"#"}, {L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.number));
        // The function changes its argument in place, so it gets a copy of the literal.
        std::wstring number = c.number;
        kxbox::KxBox_NextNumber(number);
        EXPECT_EQ(number, c.next);
    }
}

}  // namespace

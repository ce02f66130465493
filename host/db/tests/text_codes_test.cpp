// Special codes of single-line texts turned into their characters.
#include "host/db/entities/text_codes.h"

#include "host/base/text.h"
#include "host/db/entities/text.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(TextCodes, ExpandsEachCodeAndLeavesOtherTextAlone)
{
    struct Case {
        const wchar_t* written;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {L"", L""},
        {L"plain 100% text", L"plain 100% text"},
        {L"%%c50", L"\u230050"},
        {L"%%C50", L"\u230050"},
        {L"90%%d", L"90\u00B0"},
        {L"%%p0.5", L"\u00B10.5"},
        {L"50%%%", L"50%"},
        {L"%%%%%%", L"%%"},
        {L"%%uUnder%%u and %%Oover%%o", L"Under and over"},
        {L"%%176 %%065%%0661", L"\u00B0 AB1"},
        {L"%%000x", L"x"},     // no NUL in the text
        {L"%%12", L"%%12"},    // too few digits: not a code
        {L"%%x %", L"%%x %"},  // unknown code
        {L"ends with %%", L"ends with %%"},
        {L"%%c%%c", L"\u2300\u2300"},
        {L"\u914D\u7BA1%%c100", L"\u914D\u7BA1\u2300100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.written));
        EXPECT_EQ(ExpandSpecialCodes(c.written), std::wstring(c.shown));
    }
}

// A text is as wide as the characters it shows, not its codes.
TEST(TextCodes, TextExtentsMeasureTheShownCharacters)
{
    const Text coded(Point3d(0, 0, 0), L"%%uDN%%u%%c100", 2.5);
    const Text shown(Point3d(0, 0, 0), L"DN\u2300100", 2.5);
    auto codedBox = coded.GeomExtents();
    auto shownBox = shown.GeomExtents();
    ASSERT_TRUE(codedBox);
    ASSERT_TRUE(shownBox);
    EXPECT_NEAR(codedBox->Max().x, shownBox->Max().x, 1e-9);
    EXPECT_GT(codedBox->Max().x, 0.0);
}

}  // namespace
}  // namespace host

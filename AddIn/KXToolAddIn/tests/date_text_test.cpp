// Dates in attribute texts: era, slash, dot and 年月日 forms become eight digits; texts that only
// look like dates stay as they are.
#include "AddIn/KXToolAddIn/quickfind/date_text.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace {

TEST(DateText, DatesBecomeEightDigits)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* date;
    };
    const Case cases[] = {
        {L"H30.4.1", L"20180401"},
        {L"平成30年4月1日", L"20180401"},
        {L"2018/4/1", L"20180401"},
        {L"2018.12.31", L"20181231"},
        {L"２０１８/4/1", nullptr},  // full-width digits are no year
        // The present era.
        {L"R2.4.1", L"20200401"},
        {L"令和2年4月1日", L"20200401"},
        {L"Ｒ2．4．1", L"20200401"},
        {L"R1／5／1", L"20190501"},
        // Each era's first or last year once.
        {L"平成1.1.8", L"19890108"},
        {L"昭和64.1.7", L"19890107"},
        {L"S1.12.25", L"19261225"},
        {L"大正15.12.24", L"19261224"},
        {L"T1.7.30", L"19120730"},
        {L"明治45.7.29", L"19120729"},
        {L"Ｍ1.10.23", L"18681023"},
        // Not dates.
        {L"30.4.1", nullptr},
        {L"2018/4", nullptr},
        {L"2018/4/1/2", nullptr},
        {L"2018/13/1", nullptr},
        {L"2018/0/1", nullptr},
        {L"2018/4/32", nullptr},
        {L"2018/004/1", nullptr},
        {L"1866/4/1", nullptr},
        {L"H.4.1", nullptr},
        {L"X30.4.1", nullptr},
        {L"300X200", nullptr},
        {L"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        std::wstring text = c.text;
        EXPECT_EQ(kxtool::NormalizeDateText(text), c.date != nullptr);
        EXPECT_EQ(text, c.date != nullptr ? std::wstring(c.date) : std::wstring(c.text));
    }
}

}  // namespace

// Shown texts of cell values under their number formats.
#include "sheetlink/book/number_format.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace {

using sheetlink::book::CellValue;
using sheetlink::book::DisplayText;

// Checks the text a number shows under a format code, covering rounding, sections for negatives
// and zero, quoted text, scientific form and date serials. Each row goes straight to DisplayText,
// with no book or engine involved.
TEST(DisplayText, FormsNumbersAsTheirFormatCodesSay)
{
    struct Case { double number; const wchar_t* code; const wchar_t* shown; };
    // Halves round away from zero: -1234.5 gives -1,235, and 0.125 as a percentage is 12.5, shown
    // 13%. General keeps its texts to 11 characters here, as in 0.333333333 and 1.23457E+11. In a
    // date serial the fraction is the time of day, so .75 is 18:00.
    const Case cases[] = {
        {1.5, L"0.00", L"1.50"},
        {3, L"General", L"3"},
        {2.5, L"General", L"2.5"},
        {1.0 / 3.0, L"General", L"0.333333333"},
        {123456789012.0, L"General", L"1.23457E+11"},
        {1234.5, L"#,##0.00", L"1,234.50"},
        {-1234.5, L"#,##0", L"-1,235"},
        {0.125, L"0%", L"13%"},
        {0.125, L"0.0%", L"12.5%"},
        {-5, L"0;(0)", L"(5)"},
        {0, L"0;-0;\"zero\"", L"zero"},
        {7, L"0\" mm\"", L"7 mm"},
        {12345, L"0.00E+00", L"1.23E+04"},
        {43096, L"yyyy/mm/dd", L"2017/12/27"},
        {43096.5, L"yyyy-m-d h:mm", L"2017-12-27 12:00"},
        {43096.75, L"h:mm AM/PM", L"6:00 PM"},
        {43096, L"d-mmm-yy", L"27-Dec-17"},
        {60, L"yyyy-mm-dd", L"1900-02-29"},  // the calendar's day that never was, kept
        {61, L"yyyy-mm-dd", L"1900-03-01"},
        {1.5, L"[Red]0.0", L"1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        EXPECT_EQ(DisplayText(CellValue::OfNumber(c.number), c.code), c.shown);
    }
}

TEST(DisplayText, ShowsTextsBooleansAndErrorsAsThemselves)
{
    EXPECT_EQ(DisplayText(CellValue::OfText(L"abc"), L"0.00"), L"abc");
    EXPECT_EQ(DisplayText(CellValue::OfBoolean(true), L"General"), L"TRUE");
    EXPECT_EQ(DisplayText(CellValue::OfError(L"#N/A"), L"General"), L"#N/A");
    // A default-made value is an empty cell and shows nothing, not 0.00.
    EXPECT_EQ(DisplayText(CellValue{}, L"0.00"), L"");
}

}  // namespace

/*
 * Checks host::Format and host::FormatV, which fill wide printf-style formats by the conventions
 * of the Windows C runtime: %s is wide text, %ld is 32 bits and exponents have three digits. Each
 * test builds a table of rows, and CheckRows compares every result with its literal. The
 * formatting happens while the table is built, so a CapturedLog must exist before the CheckRows
 * call to catch what is logged. Format knows its arguments' types and answers a mismatch with <?>,
 * while FormatV, reached through CallFormatV, has only the format to tell it what to read.
 */
#include "host/base/format.h"

#include "host/base/tests/test_files.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <limits>
#include <string_view>

#include "host/base/result.h"
#include "host/base/text.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

using host::test::CapturedLog;

// One formatted result and what it must be; the label names the row in failures.
struct Row {
    const char* label;
    // Owns its text, as Format returns a temporary; expected only points at a literal.
    std::wstring actual;
    const wchar_t* expected;
};

// Uses EXPECT, so one wrong row doesn't hide those after it.
void CheckRows(std::initializer_list<Row> rows)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(row.actual, row.expected);
    }
}

// FormatV takes a va_list, which only a variadic function can make. The compiler converts nothing
// here to suit the format, so callers must pass exactly the type each conversion names.
std::wstring CallFormatV(const wchar_t* fmt, ...)
{
    std::va_list args;
    va_start(args, fmt);
    std::wstring text = host::FormatV(fmt, args);
    va_end(args);
    return text;
}

}  // namespace

TEST(Format, PercentSIsWideText)
{
    const std::wstring wide = L"日本語";
    // Width and precision count characters, not bytes or screen columns: two Japanese letters in
    // %4s get two spaces, and %.2s keeps the first two of three. Width never cuts, only precision
    // does.
    CheckRows({
        {"wstring", host::Format(L"[%s]", wide), L"[日本語]"},
        {"literal", host::Format(L"[%s]", L"配管"), L"[配管]"},
        {"view", host::Format(L"[%ls]", std::wstring_view(L"ダクト")), L"[ダクト]"},
        {"mutable pointer", host::Format(L"%s", wide.data()), L"日本語"},
        {"null", host::Format(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)"},
        {"left in width", host::Format(L"%-6s|", L"ab"), L"ab    |"},
        {"right in width", host::Format(L"%4s|", L"ab"), L"  ab|"},
        {"width counts characters", host::Format(L"%4s|", L"日本"), L"  日本|"},
        {"precision cuts", host::Format(L"%.2s", wide), L"日本"},
        {"not cut by width", host::Format(L"%-4s|", L"ABCDEF"), L"ABCDEF|"},
        {"zero flag pads text", host::Format(L"%05s", L"ab"), L"000ab"},
    });
}

TEST(Format, CapitalSIsNarrowUtf8Text)
{
    // The bytes C3 A9 are one letter in UTF-8, so five bytes give four characters. An l or h
    // before the S settles the width of the text, whatever the letter's case.
    CheckRows({
        {"%S pointer", host::Format(L"%S", "caf\xC3\xA9"), L"café"},
        {"%hs string", host::Format(L"%hs", std::string("abc")), L"abc"},
        {"%lS is wide", host::Format(L"%lS", L"wide"), L"wide"},
    });
}

TEST(Format, IntegersWithFlagsWidthAndPrecision)
{
    // Sizes cut the value to its low bits: %hd of 70000 gives 70000 - 65536 = 4464, and %ld of
    // 0x100000001 keeps the low 32 bits, 1, even where long has 64. A precision sets the least
    // number of digits and turns the zero flag off, so %06.3d of 7 makes 007 and then pads with
    // spaces to six. Precision 0 prints nothing for the value 0.
    CheckRows({
        {"%d", host::Format(L"%d", -7), L"-7"},
        {"%i", host::Format(L"%i", 42), L"42"},
        {"%5d", host::Format(L"%5d", 42), L"   42"},
        {"%-4d|", host::Format(L"%-4d|", 42), L"42  |"},
        {"%04d", host::Format(L"%04d", 42), L"0042"},
        {"%05d negative", host::Format(L"%05d", -42), L"-0042"},
        {"%+d", host::Format(L"%+d", 5), L"+5"},
        {"% d", host::Format(L"% d", 5), L" 5"},
        {"%.3d", host::Format(L"%.3d", 7), L"007"},
        {"%06.3d ignores 0", host::Format(L"%06.3d", 7), L"   007"},
        {"%.0d of 0", host::Format(L"[%.0d]", 0), L"[]"},
        {"%u of -1", host::Format(L"%u", -1), L"4294967295"},
        {"%x", host::Format(L"%x", 255), L"ff"},
        {"%04X", host::Format(L"%04X", 0xAB), L"00AB"},
        {"%#x", host::Format(L"%#x", 255), L"0xff"},
        {"%#X of 0", host::Format(L"%#X", 0), L"0"},
        {"%o", host::Format(L"%o", 8), L"10"},
        {"%#o", host::Format(L"%#o", 8), L"010"},
        {"%hd", host::Format(L"%hd", 70000), L"4464"},
        {"%ld is 32-bit", host::Format(L"%ld", std::int64_t{0x100000001}), L"1"},
        {"%lx is 32-bit", host::Format(L"%lx", -1L), L"ffffffff"},
        {"%05ld", host::Format(L"%05ld", 42L), L"00042"},
        {"%I64d", host::Format(L"%I64d", std::int64_t{1} << 40), L"1099511627776"},
        {"%lld", host::Format(L"%lld", INT64_MIN), L"-9223372036854775808"},
        {"%llu", host::Format(L"%llu", UINT64_MAX), L"18446744073709551615"},
        {"%zu", host::Format(L"%zu", std::size_t{5'000'000'000}), L"5000000000"},
        {"enum", host::Format(L"%d", host::Status::Cancel), L"-5002"},
        {"bool", host::Format(L"%d", true), L"1"},
    });
}

TEST(Format, Characters)
{
    // %C takes only the low byte of its argument: 0x141 becomes 0x41, the letter A.
    CheckRows({
        {"wide", host::Format(L"%c", L'日'), L"日"},
        {"from int", host::Format(L"%c", 65), L"A"},
        {"narrow", host::Format(L"%c", 'x'), L"x"},
        {"width", host::Format(L"%3c|", L'A'), L"  A|"},
        {"%C byte", host::Format(L"%C", 0x141), L"A"},
        {"%c and %g", host::Format(L"%c%g", L'A', 50.0), L"A50"},
    });
}

TEST(Format, FixedRealsRoundHalfAwayFromZero)
{
    // Ties go away from zero, where glibc's printf goes to the even digit: 2.5 gives 3, not 2.
    // Only values stored exactly can tie: 0.125 is one and gives 0.13, while 2.675 is stored
    // slightly below and gives 2.67. After 17 significant digits zeros follow, so the further
    // digits of the stored 0.1 don't show. Rounding may also add a digit in front, as 9.96 to 10.0
    // does.
    CheckRows({
        {"%lf", host::Format(L"%lf", 12.5), L"12.500000"},
        {"%f", host::Format(L"%f", -0.25), L"-0.250000"},
        {"%5.1lf", host::Format(L"%5.1lf", 3.14159), L"  3.1"},
        {"%12.3lf", host::Format(L"%12.3lf", -1234.5678), L"   -1234.568"},
        {"%-8.2f|", host::Format(L"%-8.2f|", 1.5), L"1.50    |"},
        {"%08.2f", host::Format(L"%08.2f", -1.5), L"-0001.50"},
        {"%+.1f", host::Format(L"%+.1f", 2.0), L"+2.0"},
        {"%.0f of 2.5", host::Format(L"%.0f", 2.5), L"3"},
        {"%.0f of 0.5", host::Format(L"%.0f", 0.5), L"1"},
        {"%.0f of -2.5", host::Format(L"%.0f", -2.5), L"-3"},
        {"%.2f of 0.125", host::Format(L"%.2f", 0.125), L"0.13"},
        {"%.2f of 2.675 (stored below)", host::Format(L"%.2f", 2.675), L"2.67"},
        {"%.3f of 0.0005", host::Format(L"%.3f", 0.0005), L"0.001"},
        {"%.3f of 0.0004", host::Format(L"%.3f", 0.0004), L"0.000"},
        {"%.1f of 9.96", host::Format(L"%.1f", 9.96), L"10.0"},
        {"%#.0f", host::Format(L"%#.0f", 3.0), L"3."},
        {"%.0f of 1e20", host::Format(L"%.0f", 1e20), L"100000000000000000000"},
        {"17 digits, then zeros", host::Format(L"%.20f", 0.1), L"0.10000000000000001000"},
        {"float argument", host::Format(L"%.2f", 1.25f), L"1.25"},
        {"%0.16f", host::Format(L"%0.16f", 1.0 / 3.0), L"0.3333333333333333"},
    });
}

TEST(Format, ExponentAndGeneralForms)
{
    // %g rounds to its precision first and then looks at the exponent: below -4 or not below the
    // precision means exponent form. With %.3g, 9.9999 becomes 10.0 with exponent 1, stays fixed
    // and loses its trailing zero; 99950 becomes 1.00e5, and 5 is not below 3. The # flag keeps
    // the trailing zeros. A tie goes up here too: %.0e of 25 rounds 2.5 to 3.
    CheckRows({
        {"%e", host::Format(L"%e", 1500.0), L"1.500000e+003"},
        {"%E", host::Format(L"%E", 1500.0), L"1.500000E+003"},
        {"%.2e", host::Format(L"%.2e", 0.000123), L"1.23e-004"},
        {"%.0e", host::Format(L"%.0e", 25.0), L"3e+001"},
        {"%#.0e", host::Format(L"%#.0e", 2.0), L"2.e+000"},
        {"%e of 0", host::Format(L"%e", 0.0), L"0.000000e+000"},
        {"%g", host::Format(L"%g", 100.0), L"100"},
        {"%g small", host::Format(L"%g", 0.0001), L"0.0001"},
        {"%g smaller", host::Format(L"%g", 0.00001), L"1e-005"},
        {"%g large", host::Format(L"%g", 1234567.0), L"1.23457e+006"},
        {"%g of 0", host::Format(L"%g", 0.0), L"0"},
        {"%G", host::Format(L"%G", 1e-10), L"1E-010"},
        {"%#g", host::Format(L"%#g", 1.0), L"1.00000"},
        {"%.3g carries", host::Format(L"%.3g", 9.9999), L"10"},
        {"%.3g carries into exponent form", host::Format(L"%.3g", 99950.0), L"1e+005"},
        {"%.*g 15 of 250.5", host::Format(L"%.*g", 15, 250.5), L"250.5"},
        {"%.*g 15 of 0.1", host::Format(L"%.*g", 15, 0.1), L"0.1"},
        {"%.*g 15 of 1/3", host::Format(L"%.*g", 15, 1.0 / 3.0), L"0.333333333333333"},
        {"%.*g 4", host::Format(L"%.*g", 4, 12.3456), L"12.35"},
        {"%.*g 15 of 300", host::Format(L"%.*g", 15, 300.0), L"300"},
        {"%10.3g|", host::Format(L"%10.3g|", 3.14159), L"      3.14|"},
    });
}

TEST(Format, StarsPointersPercentAndSpecialValues)
{
    // A negative star width means left-aligned in its absolute value, and a negative star
    // precision counts as none given, hence six decimals. %p prints 16 upper-case hex digits with
    // no prefix. Infinity ignores the precision but keeps the width, so -inf gets two spaces in
    // six columns.
    CheckRows({
        {"%*d", host::Format(L"%*d|", 5, 42), L"   42|"},
        {"%-*d", host::Format(L"%-*d|", 5, 42), L"42   |"},
        {"negative star width", host::Format(L"%*d|", -5, 42), L"42   |"},
        {"%.*f", host::Format(L"%.*f", 2, 3.14159), L"3.14"},
        {"negative star precision", host::Format(L"%.*f", -1, 1.5), L"1.500000"},
        {"%%", host::Format(L"100%%"), L"100%"},
        {"%% between", host::Format(L"%d%%%s", 5, L"x"), L"5%x"},
        {"%p", host::Format(L"%p", reinterpret_cast<void*>(0x1234ABCD)), L"000000001234ABCD"},
        {"%p of null", host::Format(L"%p", nullptr), L"0000000000000000"},
        {"inf", host::Format(L"%f", kInfinity), L"inf"},
        {"-inf", host::Format(L"%6.1f", -kInfinity), L"  -inf"},
        {"no conversions", host::Format(L"plain text"), L"plain text"},
    });
}

TEST(Format, MismatchesPrintAPlaceholderAndLog)
{
    // Must stand before the rows, as the messages are logged while they are built.
    CapturedLog log;
    CheckRows({
        {"text for %d", host::Format(L"[%d]", L"text"), L"[<?>]"},
        {"integer for %s", host::Format(L"[%s]", 5), L"[<?>]"},
        {"integer for %f", host::Format(L"[%f]", 3), L"[<?>]"},
        {"real for %d", host::Format(L"[%d]", 2.5), L"[<?>]"},
        {"narrow for %s", host::Format(L"[%s]", std::string("x")), L"[<?>]"},
        {"wide for %S", host::Format(L"[%S]", L"x"), L"[<?>]"},
    });
    // One message per row, in row order, since a braced list is evaluated from left to right. The
    // checks below index into the lines, so a wrong count has to stop the test here.
    ASSERT_EQ(log.lines().size(), 6u);
    EXPECT_NE(log.lines()[0].find(L"%d"), std::wstring::npos);
    EXPECT_NE(log.lines()[0].find(L"[%d]"), std::wstring::npos);
    EXPECT_NE(log.lines()[4].find(L"narrow text"), std::wstring::npos);
}

TEST(Format, MissingArgumentsAndUnknownConversionsPrintAPlaceholder)
{
    CapturedLog log;
    // A conversion that fails still uses up its argument, so the next one gets its own: %d takes x
    // and prints <?>, then %s prints y. A star with a real number prints <?> for the width, and
    // the value 5 follows unpadded. 0x110000 is one past the last Unicode code point.
    CheckRows({
        {"missing", host::Format(L"%d and %d", 1), L"1 and <?>"},
        {"mismatch takes its argument", host::Format(L"%d %s", L"x", L"y"), L"<?> y"},
        {"bad star", host::Format(L"%*d", 2.0, 5), L"<?>5"},
        {"unknown", host::Format(L"a%yb", 1), L"a<?>b"},
        {"%n never writes", host::Format(L"%n", 1), L"<?>"},
        {"cut off", host::Format(L"50%"), L"50<?>"},
        {"not a character", host::Format(L"%c", 0x110000), L"<?>"},
    });
    // Seven rows give seven messages, so a bad conversion is logged once. Index 3 is the row with
    // %y.
    ASSERT_EQ(log.lines().size(), 7u);
    EXPECT_NE(log.lines()[0].find(L"no argument"), std::wstring::npos);
    EXPECT_NE(log.lines()[3].find(L"unknown"), std::wstring::npos);
}

TEST(FormatV, ReadsTheCTypesEachConversionNames)
{
    // Every argument has the C type its conversion reads: a long for %ld, a long long for %I64d, a
    // narrow pointer for %S. The star takes an int ahead of the value, so 4 is the width of 9 and
    // 1 the precision of 2.25, a tie that goes up to 2.3. A null format gives empty text.
    CheckRows({
        {"mixed",
         CallFormatV(L"%s=%d|%ld|%I64d|%5.1lf|%S|%c|%%", L"名前", 42, 7L,
                     static_cast<long long>(1) << 40, 3.14159, "abc", L'x'),
         L"名前=42|7|1099511627776|  3.1|abc|x|%"},
        {"star", CallFormatV(L"%*d|%.*f", 4, 9, 1, 2.25), L"   9|2.3"},
        {"null text", CallFormatV(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)"},
        {"null format", CallFormatV(nullptr), L""},
    });
}

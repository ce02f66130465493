/*
 * Pins down how numbers are read from wide text, mostly with tables of texts and expected results.
 * The lenient functions skip leading blanks, read as far as the text makes a number and give 0 if
 * nothing does. The strict ones allow blanks around the number but nothing else, and answer
 * nullopt instead of a partial result.
 */
#include "host/base/numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "host/base/text.h"

namespace {

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr double kPositiveInfinity = std::numeric_limits<double>::infinity();

}  // namespace

TEST(WtoI, ParsesLikeTheOldRuntime)
{
    struct Case { const wchar_t* text; std::int32_t expected; };
    // A sign counts only directly before a digit, so "- 5" and "+-3" give 0. There are no prefixes
    // for other bases: "0x1A" stops at the x after reading 0, and "007" is decimal 7.
    const Case cases[] = {
        {L"42", 42}, {L"  12abc", 12}, {L"-7", -7}, {L"+3", 3},   // blanks skipped, stops at 'a'
        {L"", 0},    {L"abc", 0},      {L"- 5", 0},               // nothing parses: 0
        {L"\t\r\n 8", 8}, {L"12.9", 12}, {L"+-3", 0}, {L"0x1A", 0}, {L"007", 7},
        {L"１２", 0},  // full-width digits are not read
        {L"2147483647", kMaxInt}, {L"2147483648", kMaxInt},       // out of range clamps
        {L"-2147483648", kMinInt}, {L"-99999999999999999999", kMinInt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        EXPECT_EQ(host::WtoI(c.text), c.expected);
        EXPECT_EQ(host::WtoL(c.text), c.expected);
        // The std::wstring form must agree with the pointer form.
        EXPECT_EQ(host::WtoI(std::wstring(c.text)), c.expected);
    }
}

TEST(WtoI, NullPointerGivesZero)
{
    // A null pointer is treated like empty text by all three functions.
    const wchar_t* none = nullptr;
    EXPECT_EQ(host::WtoI(none), 0);
    EXPECT_EQ(host::WtoL(none), 0);
    EXPECT_EQ(host::WtoF(none), 0.0);
}

TEST(WtoF, ParsesLikeTheOldRuntime)
{
    struct Case { const wchar_t* text; double expected; };
    // An exponent counts only with a digit of its own: "1e+" falls back to 1. A lone point or sign
    // is no number. Overflow gives infinity with the sign kept, underflow gives 0.
    const Case cases[] = {
        {L"1.5e3x", 1500.0}, {L"  -2.5", -2.5}, {L"+4", 4.0}, {L".5", 0.5}, {L"5.", 5.0},
        {L"1.5E-2", 0.015},  {L"12.5mm", 12.5}, {L"1,5", 1.0},             // ',' is no point
        {L"1e", 1.0},        {L"1e+", 1.0},     {L"2e-x", 2.0},            // incomplete exponent
        {L"", 0.0}, {L"abc", 0.0}, {L"- 1", 0.0}, {L".", 0.0}, {L"-.e1", 0.0},
        {L"inf", 0.0}, {L"nan", 0.0}, {L"infinity", 0.0}, {L"0x10", 0.0},  // not numbers here
        {L"1e999", kPositiveInfinity}, {L"-1e999", -kPositiveInfinity}, {L"1e-999", 0.0},
        {L"0.1", 0.1}, {L"123456789012345678901234567890", 1.2345678901234568e29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        EXPECT_DOUBLE_EQ(host::WtoF(c.text), c.expected);
    }
}

TEST(ParseDouble, ReportsHowMuchItRead)
{
    struct Case { const wchar_t* text; double value; std::size_t used; };
    // The count runs from the start of the text, skipped blanks included: two blanks and "12.5"
    // make 6. For "1e" it is 1, since the unfinished exponent is not consumed. If no number is
    // found it is 0, even after blanks.
    const Case cases[] = {
        {L"  12.5abc", 12.5, 6}, {L"1e5", 1e5, 3}, {L"1e", 1.0, 1}, {L"-3 4", -3.0, 2},
        {L"abc", 0.0, 0},        {L"  ", 0.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        // Starts at a value no case expects, so the count must be written even when nothing was
        // read.
        std::size_t used = 99;
        EXPECT_DOUBLE_EQ(host::ParseDouble(c.text, &used), c.value);
        EXPECT_EQ(used, c.used);
    }
    EXPECT_DOUBLE_EQ(host::ParseDouble(L"7.25", nullptr), 7.25);
}

TEST(ParseIntStrict, AcceptsOnlyAWholeNumber)
{
    struct Case { const wchar_t* text; std::optional<std::int32_t> expected; };
    // 2147483648 is one above the largest 32-bit integer; it is rejected here, where WtoI clamps
    // it.
    const Case cases[] = {
        {L" 42 ", 42}, {L"+7", 7}, {L"-2147483648", kMinInt},
        {L"42x", std::nullopt}, {L"4 2", std::nullopt}, {L"", std::nullopt}, {L"  ", std::nullopt},
        {L"1.0", std::nullopt}, {L"2147483648", std::nullopt}, {L"-", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        EXPECT_EQ(host::ParseIntStrict(c.text), c.expected);
    }
}

TEST(ParseRealStrict, AcceptsOnlyAWholeNumber)
{
    struct Case { const wchar_t* text; std::optional<double> expected; };
    // The two ends of the range differ: "1e999" is rejected as too large, but "1e-999" is accepted
    // as 0.
    const Case cases[] = {
        {L" 1.5 ", 1.5}, {L"-.5", -0.5}, {L"3", 3.0}, {L"2.5e2", 250.0}, {L"1e-999", 0.0},
        {L"1.5.2", std::nullopt}, {L"1e", std::nullopt}, {L"1e999", std::nullopt},
        {L"inf", std::nullopt}, {L"", std::nullopt}, {L"1,5", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        EXPECT_EQ(host::ParseRealStrict(c.text), c.expected);
    }
}

// Record string splitting and the length format.
#include "kxcomn/data/string_utils.h"

#include "kxcomn/data/resources.h"
#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using host::StringList;

TEST(KxComn_GetSplitString, CutsLikeATableLine)
{
    // A null column list takes all fields. Otherwise the list picks fields by number, counted from
    // 1, so "2" on "a|b|" gives "b".
    struct Case {
        const wchar_t* text;
        const wchar_t* columns;
        const wchar_t* separator;
        int result;
        StringList fields;
    };
    const Case cases[] = {
        {L"a|b|", nullptr, L"|", 0, {L"a", L"b", L""}},
        {L"a|b|", L"2", L"|", 0, {L"b"}},
        {L"a|b|", L"9", L"|", -1, {}},
        {L"a |b  ", nullptr, L"|,", 0, {L"a", L"b"}},  // first character only; blanks cut
        {L"", nullptr, L"|", 0, {L""}},
        {L"", L"2", L"|", -1, {}},
        {L"a,b", nullptr, L"", 0, {L"a,b"}},  // an empty separator cuts nowhere
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text) + " / " + host::ToUtf8(c.separator));
        // The old entry must be gone in each case, also when the result is -1 because the chosen
        // column does not exist.
        StringList out{L"old"};
        EXPECT_EQ(KxComn_GetSplitString(c.text, out, c.columns, c.separator), c.result);
        EXPECT_EQ(out, c.fields);
    }
}

TEST(KxComn_GetSplitString, RefusesANullSeparatorOrText)
{
    StringList out{L"old"};
    EXPECT_EQ(KxComn_GetSplitString(L"a|b", out, nullptr, nullptr), -1);
    EXPECT_EQ(KxComn_GetSplitString(nullptr, out, nullptr, L"|"), -1);
    // A null argument is refused before the output is touched, whereas a missing column empties
    // it.
    EXPECT_EQ(out, StringList{L"old"});
}

TEST(KxComn_SeparateString, TrimsPiecesOnlyWhenItCuts)
{
    struct Case {
        const wchar_t* text;
        wchar_t ch;
        StringList pieces;
    };
    const Case cases[] = {
        {L"a, b,,c", L',', {L"a", L"b", L"", L"c"}},
        {L" a b ", L',', {L" a b "}},  // no separator: the text as it is
        {L",", L',', {L"", L""}},
        {L" x\t;\ny ", L';', {L"x", L"y"}},
        {L"", L',', {L""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        StringList out{L"old"};
        // The return value is the number of pieces. It is at least 1 for text that is not null,
        // since an empty text still gives one empty piece.
        EXPECT_EQ(KxComn_SeparateString(c.text, out, c.ch), static_cast<int>(c.pieces.size()));
        EXPECT_EQ(out, c.pieces);
    }
    StringList out{L"old"};
    // Null text returns 0 and empties the list, which differs from KxComn_GetSplitString, where
    // null leaves the old entries.
    EXPECT_EQ(KxComn_SeparateString(nullptr, out, L','), 0);
    EXPECT_TRUE(out.empty());
}

TEST(KxComn_RealFormat, FormatsLengthsAsTheSuiteWritesThem)
{
    // With digits above 0, the significant digits kept are the integer digits plus the digits
    // asked for. 12.3456 with 2 keeps 2 + 2 = 4 digits and gives 12.35; 0.123456 with 2 keeps 1 +
    // 2 = 3 and gives 0.123. In the cases with 0 digits, the round flag chooses between rounding
    // and cutting to a whole number.
    struct Case {
        double value;
        int digits;
        int round;
        const wchar_t* text;
    };
    const Case cases[] = {
        {12.3456, 2, 0, L"12.35"},   // precision counts the integer digits
        {0.123456, 2, 0, L"0.123"},  // the leading 0 counts as one
        {-12.5, 0, 1, L"-13"},       // half away from zero
        {-12.5, 0, 0, L"-12"},       // cut off without rounding
        {12.5, 0, 1, L"13"},         {12.9, 0, 0, L"12"},       {0.00125, 5, 0, L"0.00125"},
        {0.0005, 3, 0, L"0.00"},    // every scaled digit a leading zero
        {0.0005, 4, 0, L"0.0005"},  // three leading zeros and one significant digit
        {-0.0005, 4, 0, L"-0.0005"}, {100.0, 2, 0, L"100"},  // trailing zeros dropped
        {-12.3456, 2, 0, L"-12.35"},                         // the minus sign is no digit
        {-0.5, 2, 0, L"-0.5"},       {1234.5, 1, 0, L"1234.5"}, {0.0, 3, 0, L"0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.value << " digits " << c.digits << " round " << c.round);
        EXPECT_EQ(KxComn_RealFormat(c.value, c.digits, c.round), c.text);
    }
}

TEST(KxComn_RealFormat, TakesNegativeDigitsFromTheSettings)
{
    // The test writes its own small settings file, so the expected digits do not depend on the
    // shared fixtures.
    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "string_utils" / "real_digits";
    std::filesystem::create_directories(dir);
    const auto ini = dir / "main.ini";
    ASSERT_EQ(
        host::WriteTextFile(ini, L"[ｵﾌﾟｼｮﾝ]\r\nREALACCURACY=1\r\n", host::TextEncoding::Cp932),
        host::Status::Ok);
    KxComn_SetResource();
    KxComn_SetIniFile(host::PathToText(ini).c_str());
    // A digit count of -1 takes REALACCURACY, here 1. Two integer digits plus one give three
    // significant digits, so 12.3456 becomes 12.3.
    EXPECT_EQ(KxComn_RealFormat(12.3456, -1, 0), L"12.3");
    // Unloading the file sets up the next check and also keeps this test's settings from reaching
    // later tests in the process.
    KxComn_SetIniFile(L"");
    // The round flag still applies to the fallback of 0 digits: 12.6 is rounded up to 13 rather
    // than cut to 12.
    EXPECT_EQ(KxComn_RealFormat(12.6, -1, 1), L"13");  // no setting: 0 digits
}

}  // namespace

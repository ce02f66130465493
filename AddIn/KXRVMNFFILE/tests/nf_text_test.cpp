// The NF text and number services: fixed widths, tiny numbers, base-36 codes, point texts and
// the left-to-right arithmetic of attribute values.
#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

namespace {

TEST(NfText, FitsAndBlanksTextsToTheirWidth)
{
    EXPECT_EQ(NfRec_FitWidth(8, L"ABC"), L"ABC     ");
    EXPECT_EQ(NfRec_FitWidth(2, L"ABC"), L"AB");
    EXPECT_EQ(NfRec_FitWidth(3, L"ABC"), L"ABC");
    EXPECT_EQ(NfRec_FitWidth(3, L"ダクト系統"), L"ダクト");  // characters, not bytes
    EXPECT_EQ(NfRec_Blanks(-3), L"");
    EXPECT_EQ(NfRec_Blanks(4), L"    ");
    std::wstring text = L"AB CD";
    // Everything from the first blank on is replaced, not just the blank: "AB CD" loses CD, takes
    // "--" and is padded to six characters. Without a blank the call returns false and leaves the
    // text as it was, unpadded.
    EXPECT_TRUE(NfRec_ReplaceFromBlank(text, L"--", 6));
    EXPECT_EQ(text, L"AB--  ");
    text = L"ABCD";
    EXPECT_FALSE(NfRec_ReplaceFromBlank(text, L"--", 6));
    EXPECT_EQ(text, L"ABCD");
}

TEST(NfText, ZeroesOnlyNumbersStrictlyInsideATenthOfAHundredth)
{
    struct Case { double in; double out; };
    // The limit itself is kept: 0.001 stays in both signs, while 0.0009 becomes zero.
    const Case cases[] = {{0.001, 0.001}, {-0.001, -0.001}, {0.0009, 0.0}, {-0.0009, 0.0}, {5.0, 5.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        double value = c.in;
        NfRec_ZeroIfTiny(value);
        EXPECT_EQ(value, c.out);
    }
    host::Point3d point(10, -20, 35);
    host::Point3d copy;
    // The copy is a tenth of the point and the point stays as it was; NfRec_ScaleDown below
    // changes its argument in place.
    NfRec_ScaledCopy(point, copy);
    EXPECT_EQ(copy.y, -2.0);
    EXPECT_EQ(point.y, -20.0);
    NfRec_ScaleDown(point);
    EXPECT_DOUBLE_EQ(point.z, 3.5);
}

TEST(NfText, TurnsThreeCharacterCodesIntoNumbersAndBack)
{
    struct Case { const wchar_t* code; const wchar_t* number; };
    // 01B is 1*36 + 11 = 47, written with at least four digits; ZZZ is 35*1296 + 35*36 + 35 =
    // 46655 and takes five. Small letters and lengths other than three give an empty text.
    const Case cases[] = {{L"01B", L"0047"}, {L"a1b", L""}, {L"ZZZ", L"46655"},
                          {L"000", L"0000"}, {L"01", L""},  {L"01B1", L""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        EXPECT_EQ(NfRec_Code3ToNumber(c.code), c.number);
    }
    EXPECT_EQ(NfRec_NumberToCode3(37), L"011");
    EXPECT_EQ(NfRec_NumberToCode3(47), L"01B");
    EXPECT_EQ(NfRec_NumberToCode3(1295), L"35Z");
    EXPECT_EQ(NfRec_Base36Digit(L"Z"), 35);
    EXPECT_EQ(NfRec_Base36Digit(L"z"), -1);
}

TEST(NfText, EvaluatesOperatorsFromTheLeftWithoutPrecedence)
{
    struct Case { const wchar_t* text; double value; };
    // Strictly from the left, 1+2*3 is (1+2)*3 = 9.
    const Case cases[] = {
        {L"-5", -5.0}, {L"6/4", 1.5}, {L"1+2*3", 9.0},
        {L"1+2*-3", 0.0},  // 3 * "-" is 3 * 0, and the lone 3 after it is never used
        {L"12", 12.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        host::StringList tokens;
        ASSERT_TRUE(NfRec_SplitExpression(c.text, tokens));
        EXPECT_DOUBLE_EQ(NfRec_EvaluateTokens(tokens), c.value);
    }
    host::StringList tokens;
    NfRec_SplitExpression(L"12*3+-4", tokens);
    // The minus after the plus is split off as an operator, with an empty operand before it, so
    // operands and operators still alternate.
    EXPECT_EQ(tokens, (host::StringList{L"12", L"*", L"3", L"+", L"", L"-", L"4"}));
}

TEST(NfText, ReadsPointTextsWithTwoCommas)
{
    double x = 9, y = 9, z = 9;
    EXPECT_TRUE(NfRec_ParsePoint(L"(1,2,3)", x, y, z));
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 2.0);
    EXPECT_EQ(z, 3.0);
    // A point needs two commas, and "1,23" has only one. On failure the first output keeps its 7.
    for (const wchar_t* bad : {L"1,2", L"()", L"", L"1,23"}) {
        SCOPED_TRACE(host::ToUtf8(bad));
        double a = 7, b = 7, c = 7;
        EXPECT_FALSE(NfRec_ParsePoint(bad, a, b, c));
        EXPECT_EQ(a, 7.0);
    }
    host::Vector3d v;
    EXPECT_TRUE(NfRec_ParsePoint(L"0.5,-1,2", v));
    EXPECT_EQ(v.y, -1.0);
}

TEST(NfText, TellsNumberTextsAndDigits)
{
    EXPECT_TRUE(NfRec_IsNumberText(L"-1.5"));
    EXPECT_FALSE(NfRec_IsNumberText(L"1-2"));
    // An empty text passes as a number, so a caller that needs a value must test for empty itself.
    EXPECT_TRUE(NfRec_IsNumberText(L""));
    // Sign and decimal point go too, so the result is a string of digits, not the value.
    EXPECT_EQ(NfRec_DigitsOnly(L"A-12.3b"), L"123");
}

TEST(NfText, HalfWidthMeansAsciiAndHalfWidthKanaOnly)
{
    EXPECT_TRUE(NfRec_IsHalfWidth(L"AB-12 ｶﾅ", 8));
    EXPECT_FALSE(NfRec_IsHalfWidth(L"ＡB", 2));   // a full-width letter
    EXPECT_FALSE(NfRec_IsHalfWidth(L"Aダ", 2));
    EXPECT_TRUE(NfRec_IsHalfWidth(L"Aダ", 1));    // only the first count characters
    EXPECT_TRUE(NfRec_IsHalfWidth(L"", 0));
    // Half-width kana take one byte in the ANSI text, so two characters give two bytes.
    const auto ansi = NfRec_ToAnsi(L"Aｶ");
    ASSERT_TRUE(ansi.has_value());
    EXPECT_EQ(ansi->size(), 2u);
}

}  // namespace

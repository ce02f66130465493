#include "AddIn/KXCeq/records/number_texts.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/records/fitting_kinds.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

using namespace kxceq;

TEST(CleanNumberText, DropsTrailingZerosInBothForms)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* decimal;
        const wchar_t* integer;
    };
    const Case cases[] = {
        {L"12.500000", L"12.5", L"12.5"},  // a fraction stays in both forms
        {L"12.000000", L"12.0", L"12"},    // a bare point: one zero, or no point
        {L"-0.000000", L"0.0", L"0"},      // negative zero loses its sign
        {L"-3.250000", L"-3.25", L"-3.25"},
        {L"100", L"100", L"100"},          // no point: the zeros are the number's own
        {L"0.000000", L"0.0", L"0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        std::wstring decimal = c.text;
        CleanNumberText(decimal, 0);
        EXPECT_EQ(decimal, c.decimal);
        std::wstring integer = c.text;
        FormatNumberText(integer, kIntegerForm);  // the writers' name for the same step
        EXPECT_EQ(integer, c.integer);
    }
}

TEST(WriteFittingKindLines, WritesTheKindNameByShapeAndTheSingleLineStyle)
{
    struct Case {
        const wchar_t* shapeWord;
        const wchar_t* fittingCode;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"丸ダクト", L"D001",
         L"1000\n丸防虫金網\n1000\n単線PG:Boucyuu\n1000\n単線角度:0.0\n1000\n単線倍率:1.0\n"
         L"1000\n直付二又:直付\n1000\n髭有無:無\n"},
        {L"角ダクト", L"NOSUCH",  // an unlisted code is a hopper
         L"1000\n角ﾎｯﾊﾟｰ\n1000\n単線PG:Hopper\n1000\n単線角度:0.0\n1000\n単線倍率:1.0\n"
         L"1000\n直付二又:直付\n1000\n髭有無:無\n"},
        {L"配管", L"ljd150",  // any word but 角ダクト is round; a branch in any case
         L"1000\n丸ﾁｰｽﾞ\n1000\n単線PG:Cheese\n1000\n単線角度:0.0\n1000\n単線倍率:1.0\n"
         L"1000\n直付二又:二又\n1000\n髭有無:無\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.fittingCode));
        ExchangeState state;
        auto& element = state.importList.Append(NewImportRecord());
        element.shapeWord = c.shapeWord;
        state.importList.cursor = &element;
        EXPECT_EQ(WriteFittingKindLines(state, FittingFamilyOfCode(c.fittingCode), c.fittingCode), 0);
        EXPECT_EQ(state.importDxfText, c.expected);
    }
    EXPECT_EQ(FittingFamilyOfCode(L"D001"), 10);
    EXPECT_EQ(FittingFamilyOfCode(L""), 3);
    EXPECT_EQ(IsBranchFitting(L"LJD141"), 0);  // family 1, yet no branch
}

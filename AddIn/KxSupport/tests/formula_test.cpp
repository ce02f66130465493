// Support parameter formulas: strictly left to right, "%g" between steps, names resolved and
// self-reference ended.
#include "AddIn/KxSupport/defs/formula.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace kxsupport;

// Only name and value are set, and the rows keep their order. The other fields stay at their
// defaults.
SupportParameters Parameters(std::initializer_list<std::pair<std::wstring, std::wstring>> rows)
{
    SupportParameters parameters;
    for (const auto& [name, value] : rows)
        parameters.push_back({.name = name, .value = value});
    return parameters;
}

TEST(Formula, OperatorsApplyLeftToRightWithoutPrecedence)
{
    // CA+W/2 is (100 + 400) / 2 = 250, not 300. An empty operand counts as 0: L+-5 is 100 + 0 - 5
    // = 95, 5*-3 is 5 * 0 - 3 = -3, and *3 is 0 * 3 = 0. An unknown name is 0 too, and blanks and
    // case are ignored in " w / 4 ".
    const struct {
        const wchar_t* formula;
        double value;
    } cases[] = {{L"CA+W/2", 250.0},  {L"W/2+CA", 300.0}, {L"1+2*3", 9.0}, {L"L+-5", 95.0},
                 {L"5*-3", -3.0},     {L"0.0", 0.0},      {L"0.0+7", 7.0}, {L" w / 4 ", 100.0},
                 {L"Missing+1", 1.0}, {L"*3", 0.0},       {L"3-", 3.0}};
    for (const auto& c : cases) {
        const SupportParameters parameters =
            Parameters({{L"CA", L"100"}, {L"W", L"400"}, {L"L", L"100"}, {L"X", c.formula}});
        EXPECT_DOUBLE_EQ(EvalParameter(parameters, L"X"), c.value)
            << std::string(c.formula, c.formula + std::wcslen(c.formula));
    }
}

TEST(Formula, PlainNumbersAreExactAndFormulasPassThroughSixDigits)
{
    // N has no operator and keeps all its digits. P is 1234568, which "%g" writes as 1.23457e+06,
    // so 1234570 is read back.
    const SupportParameters parameters =
        Parameters({{L"N", L"1234567"}, {L"P", L"1234567+1"}, {L"M", L"-5"}});
    EXPECT_EQ(EvalParameter(parameters, L"N"), 1234567.0);
    EXPECT_EQ(EvalParameter(parameters, L"P"), 1234570.0);
    EXPECT_EQ(EvalParameter(parameters, L"M"), -5.0);
    EXPECT_EQ(EvalParameter(parameters, L"nothing"), 0.0);
    EXPECT_EQ(EvalParameter(parameters, L"n"), 1234567.0) << "names compare without case";
}

TEST(Formula, SelfReferenceEndsWithAFiniteValue)
{
    const SupportParameters parameters =
        Parameters({{L"A", L"B+1"}, {L"B", L"A*2"}, {L"C", L"C+4"}});
    // A: B is A*2 with A met again (0), so B = 0 and A = 1.
    EXPECT_EQ(EvalParameter(parameters, L"A"), 1.0);
    // Here B is met again inside A and counts as 0, so A = 1 and B = 2. The value of a loop
    // therefore depends on which name is asked for.
    EXPECT_EQ(EvalParameter(parameters, L"B"), 2.0);
    EXPECT_EQ(EvalParameter(parameters, L"C"), 4.0);
}

TEST(Formula, SplitKeepsEveryOperatorAndTheTextAfterTheLast)
{
    // Operands and operators alternate, so n operators give n + 1 operands, with an empty text
    // where one is missing.
    EXPECT_EQ(SplitFormula(L"W/2+CA"), (FormulaTokens{L"W", L"/", L"2", L"+", L"CA"}));
    EXPECT_EQ(SplitFormula(L"L+-5"), (FormulaTokens{L"L", L"+", L"", L"-", L"5"}));
    EXPECT_EQ(SplitFormula(L"3-"), (FormulaTokens{L"3", L"-", L""}));
    EXPECT_EQ(SplitFormula(L"400"), (FormulaTokens{L"400"}));
}

TEST(Formula, RatioNeedsTwoNonZeroNumbers)
{
    // A ratio is one division of two plain numbers: W/2 fails on the name, 4/2/1 on its second
    // operator, and 0/2 on the zero.
    const SupportParameters parameters =
        Parameters({{L"R", L"400/2"}, {L"Z", L"0/2"}, {L"N", L"W/2"}, {L"T", L"4/2/1"}});
    EXPECT_TRUE(IsRatioParameter(parameters, L"R"));
    EXPECT_FALSE(IsRatioParameter(parameters, L"Z"));
    EXPECT_FALSE(IsRatioParameter(parameters, L"N"));
    EXPECT_FALSE(IsRatioParameter(parameters, L"T"));
    EXPECT_FALSE(IsRatioParameter(parameters, L"none"));
}

}  // namespace

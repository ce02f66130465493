// Support parameter formulas such as W/2 or L+N. Operators apply strictly from left to right
// without precedence (1+2*3 is 9), since the stored definition files are written for it; every
// intermediate value passes through "%g".
#pragma once

#include "AddIn/KxSupport/defs/support_parameter.h"

#include <string>
#include <vector>

namespace kxsupport {

using FormulaTokens = std::vector<std::wstring>;

// Each of "+", "-", "*", "/" is a token of its own, the (possibly empty) texts between them are
// operands; the last token is the text after the last operator.
FormulaTokens SplitFormula(std::wstring_view text);
// The value of a token list with numeric operands; stray operators are dropped, missing
// operands count 0.
double EvalTokens(const FormulaTokens& tokens);

// The value of the named parameter, resolving names in its formula; 0 when there is no such
// parameter. A name met again while it is being evaluated counts 0, so self-reference ends.
double EvalParameter(const SupportParameters& parameters, std::wstring_view name);
// True when the value text is "a/b" with both a and b non-zero numbers (names not resolved).
bool IsRatioParameter(const SupportParameters& parameters, std::wstring_view name);

}  // namespace kxsupport

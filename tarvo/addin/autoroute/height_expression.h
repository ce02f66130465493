// The height of a branch at a piece of equipment from the height item of its port attribute: a
// base height (the equipment's S401) plus a small whole-number expression ("-100", "+150",
// "1000/2", "30*2").
#pragma once

#include <string_view>

namespace tarvo::addin::autoroute {

// The longest expression read; a longer one is not read at all.
inline constexpr std::size_t kMaxHeightExpression = 127;

// The value of the expression: one operator ("/", "*", or "+" and "-" past the first character)
// between two whole numbers, or a lone number. A division by zero, a text longer than
// kMaxHeightExpression or an operand that is no number gives 0, so the height stays the base.
int EvalHeightExpression(std::wstring_view text);

// base plus the expression's value.
int BranchHeight(int base, std::wstring_view expression);

}  // namespace tarvo::addin::autoroute

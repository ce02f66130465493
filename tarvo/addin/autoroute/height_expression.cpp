// The branch height expression of the port attributes.
#include "tarvo/addin/autoroute/height_expression.h"

#include <charconv>
#include <climits>
#include <optional>
#include <string>

namespace tarvo::addin::autoroute {
namespace {

// Evaluates the small height formula of a port attribute, a whole number or two joined by an
// operator, and adds it to a base height. The text is trimmed, split into operands and computed in
// a wider type before the range check. Text that cannot be read counts as 0, so the branch then
// stays at the base.
std::wstring_view TrimmedHeightText(std::wstring_view text)
{
    const auto blank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A whole number with an optional sign and nothing after it; an empty operand reads 0.
std::optional<long long> HeightOperand(const std::wstring& text)
{
    if (text.empty())
        return 0;
    std::string narrow;
    for (const wchar_t c : text) {
        // Rejecting wider characters first keeps the cast to char from turning them into different
        // ones.
        if (c > 0x7f)
            return std::nullopt;
        narrow.push_back(static_cast<char>(c));
    }
    const char* first = narrow.data();
    // from_chars accepts a leading minus but no plus, so the plus is stepped over here.
    if (*first == '+')
        ++first;
    long long value = 0;
    const auto [end, error] = std::from_chars(first, narrow.data() + narrow.size(), value);
    if (error != std::errc() || end != narrow.data() + narrow.size())
        return std::nullopt;
    return value;
}

}  // namespace

int EvalHeightExpression(std::wstring_view text)
{
    // The limit applies before trimming, so surrounding blanks count towards it.
    if (text.size() > kMaxHeightExpression)
        return 0;
    text = TrimmedHeightText(text);
    std::wstring left, right;
    wchar_t op = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        // A sign in first place belongs to the number: "-50" stays whole and gives -50, while
        // "100-50" splits and gives 50.
        const bool isOperator = c == L'/' || c == L'*' || ((c == L'+' || c == L'-') && i > 0);
        if (isOperator) {
            op = c;
            continue;
        }
        (op == 0 ? left : right).push_back(c);
    }
    const auto a = HeightOperand(left);
    const auto b = HeightOperand(right);
    if (!a || !b)
        return 0;
    long long value = *a;
    // Without an operator the left operand is the result. Division drops the fraction, so "7/2"
    // gives 3, and dividing by zero gives 0.
    switch (op) {
    case L'/': value = *b == 0 ? 0 : *a / *b; break;
    case L'*': value = *a * *b; break;
    case L'+': value = *a + *b; break;
    case L'-': value = *a - *b; break;
    default: break;
    }
    if (value > INT_MAX || value < INT_MIN)
        return 0;
    return static_cast<int>(value);
}

int BranchHeight(int base, std::wstring_view expression)
{
    return base + EvalHeightExpression(expression);
}

}  // namespace tarvo::addin::autoroute

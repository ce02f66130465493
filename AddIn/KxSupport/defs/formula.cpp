/*
 * Evaluates parameter values that may be formulas naming other parameters, such as "H+10".
 * EvalParameter starts the recursion in EvalNamed, which finds the parameter, returns a plain
 * number at once, and otherwise splits the formula, replaces each name by its own value and leaves
 * the arithmetic to EvalTokens. Tokens remain texts throughout, so intermediate results are
 * written back as number texts. The set of open names lives for one EvalParameter call.
 */
#include "AddIn/KxSupport/defs/formula.h"

#include "AddIn/KxSupport/defs/text_fields.h"

#include <algorithm>
#include <cwctype>
#include <set>

namespace kxsupport {

namespace {

bool IsOperator(std::wstring_view token)
{
    return token == L"+" || token == L"-" || token == L"*" || token == L"/";
}

std::wstring Upper(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    return text;
}

double Apply(wchar_t op, double a, double b)
{
    switch (op) {
        case L'*':
            return a * b;
        case L'/':
            return a / b;
        case L'+':
            return a + b;
        default:
            return a - b;
    }
}

// Names being evaluated, upper-cased: one met again is a loop and counts 0.
double EvalNamed(const SupportParameters& parameters, std::wstring_view name,
                 std::set<std::wstring>& open)
{
    const SupportParameter* parameter = FindParameter(parameters, name);
    if (parameter == nullptr)
        return 0.0;
    const double direct = ToNumber(parameter->value);
    if (IsNumber(parameter->value))
        return direct;
    const std::wstring key = Upper(Trimmed(parameter->name));
    // With W = "H+10" and H = "W", evaluating W opens W, then H, and meets W again, which counts
    // 0; H becomes 0 and W 10.
    if (!open.insert(key).second)
        return 0.0;
    FormulaTokens resolved;
    for (const std::wstring& token : SplitFormula(parameter->value)) {
        std::wstring piece = Trimmed(token);
        // An operand that does not convert to a nonzero number is taken for a name. The exact "0"
        // is left out, as it needs no lookup.
        if (!IsOperator(piece) && ToNumber(piece) == 0.0 && piece != L"0")
            piece = ShortNumberText(EvalNamed(parameters, piece, open));
        resolved.push_back(std::move(piece));
    }
    // Closing the name again lets it occur more than once in a formula, as in "H+H", without
    // passing for a loop.
    open.erase(key);
    return EvalTokens(resolved);
}

}  // namespace

const SupportParameter* FindParameter(const SupportParameters& parameters, std::wstring_view name)
{
    // Stored names are trimmed but the wanted one is not, so it has to come without surrounding
    // blanks. Of equal names the first wins.
    const std::wstring wanted = Upper(std::wstring(name));
    for (const SupportParameter& parameter : parameters)
        if (Upper(Trimmed(parameter.name)) == wanted)
            return &parameter;
    return nullptr;
}

// Operands and operators alternate, beginning and ending with an operand that may be empty: "W/2"
// gives three tokens, "-W" gives "", "-", "W", and an empty text one empty token.
FormulaTokens SplitFormula(std::wstring_view text)
{
    FormulaTokens tokens;
    std::wstring operand;
    for (wchar_t c : text) {
        if (IsOperator(std::wstring_view(&c, 1))) {
            tokens.push_back(std::move(operand));
            operand.clear();
            tokens.emplace_back(1, c);
        } else {
            operand += c;
        }
    }
    tokens.push_back(std::move(operand));
    return tokens;
}

// Works strictly from left to right without precedence: "2+3*4" becomes "5*4" and then 20.
double EvalTokens(const FormulaTokens& tokens)
{
    FormulaTokens work = tokens;
    while (work.size() > 1) {
        const auto op = std::find_if(work.begin(), work.end(),
                                     [](const std::wstring& t) { return IsOperator(Trimmed(t)); });
        if (op == work.end())
            break;
        const size_t at = static_cast<size_t>(op - work.begin());
        // An operator at either end lacks an operand and is dropped, so "5" followed by "+" gives
        // 5. Every pass removes one operator, which ends the loop.
        if (at == 0 || at + 1 == work.size()) {
            work[at].clear();
        } else {
            const double a = ToNumber(work[at - 1]);
            const double b = ToNumber(work[at + 1]);
            work[at] = ShortNumberText(Apply(Trimmed(work[at])[0], a, b));
            work[at - 1].clear();
            work[at + 1].clear();
        }
        std::erase_if(work, [](const std::wstring& t) { return Trimmed(t).empty(); });
    }
    return work.empty() ? 0.0 : ToNumber(work.front());
}

double EvalParameter(const SupportParameters& parameters, std::wstring_view name)
{
    std::set<std::wstring> open;
    return EvalNamed(parameters, name, open);
}

bool IsRatioParameter(const SupportParameters& parameters, std::wstring_view name)
{
    const SupportParameter* parameter = FindParameter(parameters, name);
    if (parameter == nullptr)
        return false;
    const FormulaTokens tokens = SplitFormula(parameter->value);
    // Just one division of two nonzero numbers counts: "1/3" passes, while "1/3/2" splits into
    // five tokens and fails.
    return tokens.size() == 3 && tokens[1] == L"/" && ToNumber(tokens[0]) != 0.0 &&
           ToNumber(tokens[2]) != 0.0;
}

}  // namespace kxsupport

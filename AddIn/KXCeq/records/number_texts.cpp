/*
 * Formats a double and trims the text, replacing a negative zero as the last step, so that
 * -0.0000001, printed as "-0.000000", ends as "0" or "0.0".
 */
#include "AddIn/KXCeq/records/number_texts.h"

#include "host/base/format.h"

namespace kxceq {
namespace {

// "-0", "-0.", "-0.0", "-.0": what a negative zero looks like once its zeros are gone.
bool IsNegativeZero(const std::wstring& text)
{
    if (text.size() < 2 || text.front() != L'-')
        return false;
    // At least one zero is required, so "-" and "-." do not count as zero.
    bool digit = false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == L'0')
            digit = true;
        else if (text[i] != L'.')
            return false;
    }
    return digit;
}

}  // namespace

void CleanNumberText(std::wstring& text, int form)
{
    if (text.find(L'.') != std::wstring::npos) {
        // The point stops the loop, which protects the zeros before it: "100.000000" shrinks to
        // "100." and then becomes "100" or "100.0", while "2.500000" gives "2.5" in both forms.
        while (!text.empty() && text.back() == L'0')
            text.pop_back();
        if (!text.empty() && text.back() == L'.') {
            if (form == kIntegerForm)
                text.pop_back();
            else
                text.push_back(L'0');
        }
    }
    if (IsNegativeZero(text))
        text = form == kIntegerForm ? L"0" : L"0.0";
}

std::wstring CleanNumber(double value, int form)
{
    std::wstring text = host::Format(L"%lf", value);
    CleanNumberText(text, form);
    return text;
}

}  // namespace kxceq

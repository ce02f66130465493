// The size and height strings of a reworked duct piece.
#include "tarvo/duct/rework/piece_text_strings.h"

#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/piece/size_text_contents.h"

#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace {

// Takes the old text of a piece apart and builds a new one around changed numbers. Leading blanks
// are counted here and repeated in front of size and height texts alike, a text of blanks only
// counting as all lead. SizeTextSuffix finds what follows the numbers, and ReadSizeTextNumbers
// turns a size text into integers. Nothing is stored between calls.
std::size_t LeadingBlanks(std::wstring_view text)
{
    const std::size_t first = text.find_first_not_of(L' ');
    return first == std::wstring_view::npos ? text.size() : first;
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The integer after the first occurrence of separator, when it stands before the last character.
bool NumberAfter(std::wstring_view text, std::wstring_view separator, int& number)
{
    const std::size_t at = text.find(separator);
    // On failure number is left as it was, which ReadSizeTextNumbers relies on when it tries two
    // separators.
    if (at == std::wstring_view::npos || at + 1 >= text.size())
        return false;
    number = host::WtoI(std::wstring(text.substr(at + separator.size())));
    return true;
}

}  // namespace

std::wstring DuctCore_RebuildSizeText(int twoNumbers, std::wstring_view oldText, int width,
                                      int height, int diameter)
{
    const std::wstring lead(LeadingBlanks(oldText), L' ');
    // Taken from the old text with the same number count as the new one: "  500X300A" with 600 and
    // 400 becomes "  600X400A".
    const std::wstring suffix = tarvo::duct::SizeTextSuffix(oldText, twoNumbers != 0);
    if (twoNumbers == 0)
        return host::Format(L"%s%d%s", lead, diameter, suffix);
    return host::Format(L"%s%dX%d%s", lead, width, height, suffix);
}

std::wstring DuctCore_MakeHeightText(std::wstring_view oldText, std::wstring_view label,
                                     double value)
{
    const std::wstring lead(LeadingBlanks(oldText), L' ');
    const std::wstring number = KxComn_RealFormat(value, tarvo::duct::RealPrecision(), 1);
    // A value below zero carries its own minus sign; zero and above are written with a plus.
    if (value >= 0.0)
        return host::Format(L"%s%s+%s", lead, std::wstring(label), number);
    return host::Format(L"%s%s%s", lead, std::wstring(label), number);
}

namespace tarvo::duct {

std::wstring SizeTextSuffix(std::wstring_view oldText, bool twoNumbers)
{
    bool separatorSeen = false;
    for (std::size_t i = 0; i < oldText.size(); ++i) {
        const wchar_t c = oldText[i];
        if (c == L' ' || IsDigit(c))
            continue;
        // In "500X300A" the X is passed over here and the suffix is "A"; with one number expected,
        // the suffix would be "X300A".
        if (twoNumbers && !separatorSeen) {
            separatorSeen = true;
            continue;
        }
        std::wstring_view rest = oldText.substr(i);
        // Always found, because rest begins with a character that is not a blank.
        const std::size_t last = rest.find_last_not_of(L' ');
        return std::wstring(rest.substr(0, last + 1));
    }
    return {};
}

SizeTextNumbers ReadSizeTextNumbers(std::wstring_view text, bool rectangular)
{
    SizeTextNumbers numbers;
    const int first = host::WtoI(std::wstring(text));
    if (!rectangular) {
        numbers.diameter = first;
        return numbers;
    }
    // The integer stops at the separator, so "500X300" gives width 500; the height is then read
    // from behind it.
    numbers.width = first;
    NumberAfter(text, L"X", numbers.height);
    NumberAfter(text, L"ｘ", numbers.height);
    return numbers;
}

}  // namespace tarvo::duct

/*
 * Decides character by character what the two boxes accept, and applies the same decisions to a
 * whole text by building up the part that is kept.
 */
#include "AddIn/KXEC/ui/field_filters.h"

namespace kxec {

namespace {

constexpr wchar_t kBackspace = 0x08;

}  // namespace

bool NumberBoxTakes(wchar_t typed)
{
    return (typed >= L'0' && typed <= L'9') || typed == kBackspace;
}

bool CapacityBoxTakes(wchar_t typed, std::wstring_view text)
{
    // The point is settled first, since NumberBoxTakes would refuse it.
    if (typed == L'.')
        return text.find(L'.') == std::wstring_view::npos;
    return NumberBoxTakes(typed);
}

std::wstring KeptOfCapacity(std::wstring_view text)
{
    std::wstring kept;
    // Each character is tested against what has been kept so far, so "1.5.2" becomes "1.52".
    // Backspace passes the typing test but is no text.
    for (const wchar_t c : text)
        if (c != kBackspace && CapacityBoxTakes(c, kept))
            kept += c;
    return kept;
}

std::wstring KeptOfNumber(std::wstring_view text)
{
    std::wstring kept;
    for (const wchar_t c : text)
        if (c != kBackspace && NumberBoxTakes(c))
            kept += c;
    return kept;
}

}  // namespace kxec

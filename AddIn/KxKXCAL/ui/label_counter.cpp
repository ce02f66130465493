#include "AddIn/KxKXCAL/ui/label_counter.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace {

// Steps a letter up to count times; at the last letter it wraps to the first and stops.
wchar_t StepLetter(wchar_t c, int count, wchar_t first, wchar_t last)
{
    for (int i = 0; i < count; ++i) {
        if (c == last)
            return first;
        ++c;
    }
    return c;
}

// The step of a double-byte character, as the labels' code table lays them out: one for a few
// codes, three after the ends of the rows, two for the rest.
wchar_t StepWide(wchar_t c)
{
    if (c == 0x00A8 || (c >= 0x00C8 && c <= 0x00CC) || (c >= 0x00DC && c <= 0x00DF))
        return static_cast<wchar_t>(c + 1);
    if (c == 0x00BF || (c >= 0x00CD && c <= 0x00D9))
        return static_cast<wchar_t>(c + 3);
    return static_cast<wchar_t>(c + 2);
}

}  // namespace

void CalComn_AdvanceLabel(std::wstring& label, int count)
{
    const int value = host::WtoI(label);
    if (value != 0 || label == L"0") {
        label = host::Format(L"%d", value + count);
        return;
    }
    if (label.empty())
        return;
    wchar_t& last = label.back();
    if (last >= L'A' && last <= L'Z') {
        last = StepLetter(last, count, L'A', L'Z');
    } else if (last >= L'a' && last <= L'z') {
        last = StepLetter(last, count, L'a', L'z');
    } else if (last >= L'0' && last <= L'9') {
        last = static_cast<wchar_t>(last + count);  // no carry: "9" + 1 is ":"
    } else if (count > 0 && std::wstring_view(label) >= std::wstring_view(L"\u0082\u00A0", 2)) {
        // Only labels that begin with a double-byte character step on.
        for (int i = 0; i < count; ++i)
            last = StepWide(last);
    }
}

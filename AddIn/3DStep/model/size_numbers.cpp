/*
 * Scans the text once, gathering digits and points until another character closes the number and
 * moves on to the next slot.
 */
#include "AddIn/3DStep/model/size_numbers.h"

#include "host/base/numbers.h"

namespace step {

std::array<double, 3> StoolSizeNumbers(const std::wstring& size)
{
    std::array<double, 3> numbers = {-1, -1, -1};
    // The mark at the end ends the last number.
    const std::wstring text = size + L"#";
    // Skips the leading letters: in "L-50x50x6" the "L" and "-" would otherwise each close an
    // empty number and use up two slots.
    const std::size_t first = text.find_first_of(L"0123456789");
    if (first == std::wstring::npos)
        return numbers;
    std::size_t taken = 0;
    std::wstring number;
    for (std::size_t i = first; i < text.size() && taken < numbers.size(); ++i) {
        const wchar_t c = text[i];
        if ((c >= L'0' && c <= L'9') || c == L'.') {
            number += c;
            continue;
        }
        numbers[taken++] = host::WtoF(number);
        number.clear();
    }
    return numbers;
}

}  // namespace step

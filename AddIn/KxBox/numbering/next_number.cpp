#include "AddIn/KxBox/numbering/next_number.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace kxbox {

void KxBox_NextNumber(std::wstring& number)
{
    const int value = host::WtoI(number);
    if (value != 0 || number == L"0") {
        number = host::Format(L"%d", value + 1);
        return;
    }
    if (number.empty())
        return;
    wchar_t& last = number.back();
    if (last >= L'A' && last <= L'Z')
        last = last == L'Z' ? L'A' : static_cast<wchar_t>(last + 1);
    else if (last >= L'a' && last <= L'z')
        last = last == L'z' ? L'a' : static_cast<wchar_t>(last + 1);
}

}  // namespace kxbox

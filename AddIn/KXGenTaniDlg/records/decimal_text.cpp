#include "AddIn/KXGenTaniDlg/records/decimal_text.h"

#include "host/base/format.h"
#include "host/base/text.h"

namespace gentani {

std::wstring& TrimDecimalZeros(std::wstring& text, bool integer)
{
    text = host::Trim(text);
    const std::size_t dot = text.find(L'.');
    if (dot == std::wstring::npos)
        return text;
    if (integer) {
        text.erase(dot);
        return text;
    }
    std::size_t end = text.size();
    while (end > dot + 2 && text[end - 1] == L'0')
        --end;
    text.erase(end);
    return text;
}

std::wstring DecimalText(double value)
{
    std::wstring text = host::Format(L"%f", value);
    return TrimDecimalZeros(text);
}

}  // namespace gentani

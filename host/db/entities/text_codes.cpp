#include "host/db/entities/text_codes.h"

namespace host {

namespace {

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

}  // namespace

std::wstring ExpandSpecialCodes(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, L"%%") != 0 || i + 2 >= text.size()) {
            out += text[i++];
            continue;
        }
        const wchar_t code = text[i + 2];
        switch (code) {
            case L'c':
            case L'C':
                out += L'\u2300';
                break;
            case L'd':
            case L'D':
                out += L'\u00B0';
                break;
            case L'p':
            case L'P':
                out += L'\u00B1';
                break;
            case L'%':
                out += L'%';
                break;
            case L'u':
            case L'U':
            case L'o':
            case L'O':
                break;
            default:
                if (i + 5 <= text.size() && IsDigit(code) && IsDigit(text[i + 3]) &&
                    IsDigit(text[i + 4])) {
                    const int value =
                        (code - L'0') * 100 + (text[i + 3] - L'0') * 10 + (text[i + 4] - L'0');
                    if (value != 0)
                        out += static_cast<wchar_t>(value);
                    i += 5;
                } else {
                    out += text[i++];  // not a code: the percent signs stay
                }
                continue;
        }
        i += 3;
    }
    return out;
}

}  // namespace host

#include "AddIn/WireBundle/common/files/ansi_escapes.h"

#include "host/base/encoding.h"
#include "host/base/format.h"

namespace wirebundle {

namespace {

// CP932 holds ASCII, the half-width katakana and the double-byte set; any other character that
// takes one byte is one it writes as '?'.
bool HeldByAnsi(wchar_t c)
{
    if (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F))
        return true;
    return host::Cp932ByteWidth(std::wstring_view(&c, 1)) == 2;
}

int HexValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    return -1;
}

}  // namespace

std::wstring EscapeForAnsi(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        if (HeldByAnsi(c))
            out += c;
        else if (c > 0xFFFF)
            out += L'?';  // no four-digit form: as CP932 writes it
        else
            out += host::Format(L"\\U+%04X", static_cast<unsigned>(c));
    }
    return out;
}

std::wstring UnescapeFromAnsi(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\\' && i + 7 <= text.size() && text.substr(i + 1, 2) == L"U+") {
            int value = 0;
            bool hex = true;
            for (std::size_t k = 0; k < 4 && hex; ++k) {
                const int digit = HexValue(text[i + 3 + k]);
                hex = digit >= 0;
                value = value * 16 + digit;
            }
            if (hex) {
                out += static_cast<wchar_t>(value);
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace wirebundle

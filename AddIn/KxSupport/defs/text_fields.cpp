/*
 * Turns stored text into fields and numbers for the rest of the supports code. SplitFields does
 * the main work: it cuts the line at each separator, joins again the pieces that belong to one
 * quoted field, and trims last. Its callers usually pass it the result of GetSeparator. Nothing is
 * cached here, so each function depends only on its arguments or on the settings it asks for.
 */
#include "AddIn/KxSupport/defs/text_fields.h"

#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/profile.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

namespace kxsupport {

namespace {

constexpr size_t kIniBufferChars = 260;

bool IsSpace(wchar_t c)
{
    return std::iswspace(static_cast<wint_t>(c)) != 0;
}

}  // namespace

std::wstring Trimmed(std::wstring_view text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsSpace(text[first]))
        ++first;
    while (last > first && IsSpace(text[last - 1]))
        --last;
    return std::wstring(text.substr(first, last - first));
}

bool IsNumber(std::wstring_view text)
{
    // The sign is accepted at index 0 only: "-12.5" passes, "12-5" does not. Exponents and blanks
    // fail too, so trim the text first.
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if ((c >= L'0' && c <= L'9') || c == L'.')
            continue;
        if (i == 0 && (c == L'+' || c == L'-'))
            continue;
        return false;
    }
    return true;
}

double ToNumber(const std::wstring& text)
{
    // Conversion stops at the first character that cannot continue the number, so "12mm" gives 12.
    return std::wcstod(text.c_str(), nullptr);
}

std::wstring ShortNumberText(double value)
{
    wchar_t buffer[64];
    // Large values lose digits here: 1234.567 becomes "1234.57".
    std::swprintf(buffer, std::size(buffer), L"%g", value);
    return buffer;
}

size_t SplitFields(std::wstring line, const std::wstring& separator,
                   std::vector<std::wstring>& fields)
{
    fields.clear();
    std::erase(line, L'\t');
    if (separator.empty()) {
        fields.push_back(Trimmed(line));
        return 1;
    }
    std::vector<std::wstring> pieces;
    for (size_t start = 0;;) {
        const size_t at = line.find(separator, start);
        if (at == std::wstring::npos) {
            pieces.push_back(line.substr(start));
            break;
        }
        pieces.push_back(line.substr(start, at - start));
        start = at + separator.size();
    }
    // With "|", the line "a|b"|c is cut into "a, b" and c; the first piece opens a quote that the
    // second closes, so the fields are "a|b" and c. A quote that is never closed takes the rest of
    // the line into its field.
    bool quoting = false;
    for (const std::wstring& piece : pieces) {
        if (!quoting) {
            fields.push_back(piece);
            quoting = !piece.empty() && piece.front() == L'"' && piece.back() != L'"';
        } else {
            fields.back() += separator + piece;
            if (!piece.empty() && piece.back() == L'"')
                quoting = false;
        }
    }
    for (std::wstring& field : fields)
        field = Trimmed(field);
    return fields.size();
}

std::wstring GetSeparator()
{
    std::wstring value;
    if (!kxaddin::MainConfigData(L"環境設定", L"区切り記号", value) || value.empty())
        return L"|";
    return value;
}

std::wstring ReadIniString(const std::wstring& section, const std::wstring& key,
                           const host::PathArg& file)
{
    return host::ReadProfileString(file, section, key, L"", kIniBufferChars);
}

}  // namespace kxsupport

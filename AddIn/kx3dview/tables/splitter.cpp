/*
 * Turns lines of text into fields in two independent ways: SplitTrimmed cuts at one character and
 * trims blanks, while SplitFields cuts at a string and joins a quoted field's pieces again.
 */
#include "AddIn/kx3dview/tables/splitter.h"

namespace kx3d {

namespace {
constexpr wchar_t kBlanks[] = L" \t\r\n";
}

host::StringList SplitTrimmed(std::wstring_view text, wchar_t separator)
{
    host::StringList fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::wstring_view::npos)
            break;
        fields.push_back(host::Trim(text.substr(start, at - start), kBlanks));
        start = at + 1;
    }
    std::wstring rest = host::Trim(text.substr(start), kBlanks);
    if (!rest.empty())
        fields.push_back(std::move(rest));
    // With a blank separator, "a", two blanks and "b" first give "a", an empty field and "b"; the
    // empty one goes here.
    if (separator == L' ')
        std::erase_if(fields, [](const std::wstring& field) { return field.empty(); });
    return fields;
}

int SplitFields(std::wstring_view line, std::wstring_view separator, host::StringList& out)
{
    out.clear();
    std::wstring text(line);
    std::erase(text, L'\t');
    if (separator.empty()) {
        out.push_back(text);
        return 1;
    }
    const host::StringList pieces = host::Split(text, separator, true);
    bool quoted = false;
    for (const std::wstring& raw : pieces) {
        const std::wstring piece = host::Trim(raw, L" ");
        if (quoted) {
            out.back() += std::wstring(separator) + piece;
            // A quote that is never closed takes the rest of the line into one field.
            quoted = !(!piece.empty() && piece.back() == L'"');
            continue;
        }
        out.push_back(piece);
        // A lone quote character both begins and ends with a quote, so the size test makes it open
        // a field.
        quoted = !piece.empty() && piece.front() == L'"' && (piece.size() == 1 || piece.back() != L'"');
    }
    return static_cast<int>(out.size());
}

}  // namespace kx3d

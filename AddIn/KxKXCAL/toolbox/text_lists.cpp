#include "AddIn/KxKXCAL/toolbox/text_lists.h"

#include "host/base/text.h"

namespace {

constexpr wchar_t kQuote = L'"';
constexpr std::wstring_view kBlanks = L" ";

std::vector<std::wstring> Pieces(std::wstring_view text, std::wstring_view separator)
{
    std::vector<std::wstring> pieces;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::wstring_view::npos;
         at = text.find(separator, from)) {
        pieces.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    pieces.emplace_back(text.substr(from));
    return pieces;
}

bool BeginsQuoted(const std::wstring& piece)
{
    return !piece.empty() && piece.front() == kQuote;
}

// A lone double quote both begins and ends with one, so it opens nothing.
bool EndsQuoted(const std::wstring& piece)
{
    return !piece.empty() && piece.back() == kQuote;
}

}  // namespace

int CalComn_SplitQuoted(std::wstring_view text, std::wstring_view separator,
                        std::vector<std::wstring>& fields)
{
    fields.clear();
    std::wstring line;
    for (wchar_t c : text)
        if (c != L'\t')
            line += c;
    if (separator.empty()) {
        fields.push_back(host::Trim(line, kBlanks));
        return 1;
    }
    bool quoted = false;
    for (const std::wstring& piece : Pieces(line, separator)) {
        if (quoted) {
            fields.back().append(separator).append(piece);
            quoted = !EndsQuoted(piece);
            continue;
        }
        fields.push_back(piece);
        quoted = BeginsQuoted(piece) && !EndsQuoted(piece);
    }
    for (std::wstring& field : fields)
        field = host::Trim(field, kBlanks);
    return static_cast<int>(fields.size());
}

std::wstring CalComn_JoinTexts(const std::vector<std::wstring>& texts, std::wstring_view separator)
{
    std::wstring joined;
    for (const std::wstring& text : texts) {
        if (!joined.empty())
            joined.append(separator);
        joined.append(text);
    }
    return joined;
}

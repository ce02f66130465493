// Splitting a script line into tokens, and the small readings both parsers share.
#include "host/app/script_tokens.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cwctype>

namespace host::script {
namespace {

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

// From `begin` (a quote) to the closing quote; "" inside stands for one quote.
Result<Token> ReadQuoted(std::wstring_view line, std::size_t begin)
{
    Token token;
    token.quoted = true;
    token.begin = begin;
    std::size_t i = begin + 1;
    for (;;) {
        if (i >= line.size())
            return Error{Status::InvalidInput, L"unclosed quote: expected \" to end " +
                                                   PrintableExcerpt(line.substr(begin))};
        if (line[i] == L'"') {
            if (i + 1 < line.size() && line[i + 1] == L'"') {
                token.text += L'"';
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        token.text += line[i++];
    }
    token.end = i;
    token.raw = std::wstring(line.substr(begin, i - begin));
    if (i < line.size() && !IsBlank(line[i]) && line[i] != L';') {
        std::size_t stuck = i;
        while (stuck < line.size() && !IsBlank(line[stuck]) && line[stuck] != L';')
            ++stuck;
        return Error{Status::InvalidInput, L"expected a space after " +
                                               PrintableExcerpt(token.raw) + L", got " +
                                               QuotedExcerpt(line.substr(i, stuck - i))};
    }
    return token;
}

Result<Token> ReadBare(std::wstring_view line, std::size_t begin)
{
    std::size_t i = begin;
    while (i < line.size() && !IsBlank(line[i]) && line[i] != L';') {
        if (line[i] == L'"') {
            std::size_t end = i;
            while (end < line.size() && !IsBlank(line[end]))
                ++end;
            return Error{Status::InvalidInput,
                         L"expected quotes around a whole text like \"two words\", got " +
                             QuotedExcerpt(line.substr(begin, end - begin))};
        }
        ++i;
    }
    Token token;
    token.text = token.raw = std::wstring(line.substr(begin, i - begin));
    token.begin = begin;
    token.end = i;
    return token;
}

}  // namespace

Result<Tokens> Tokenize(std::wstring_view line)
{
    Tokens out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == L';') {
            out.comment = true;
            break;
        }
        auto token = line[i] == L'"' ? ReadQuoted(line, i) : ReadBare(line, i);
        if (!token)
            return token.error();
        i = token->end;
        out.tokens.push_back(std::move(*token));
    }
    return out;
}

bool IsDirective(const Token& token)
{
    return !token.quoted && token.raw.size() > 1 && token.raw[0] == L'@' &&
           std::iswalpha(static_cast<std::wint_t>(token.raw[1])) != 0;
}

std::optional<Point3d> ParseCoordinates(std::wstring_view text)
{
    const StringList parts = Split(text, L",");
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    double values[3] = {0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto value = ParseRealStrict(parts[i]);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return Point3d(values[0], values[1], values[2]);
}

std::wstring Shown(const Token& token)
{
    return token.quoted ? PrintableExcerpt(token.raw) : QuotedExcerpt(token.raw);
}

}  // namespace host::script

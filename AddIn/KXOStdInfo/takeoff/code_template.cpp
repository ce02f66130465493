#include "AddIn/KXOStdInfo/takeoff/code_template.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cwctype>
#include <optional>
#include <vector>

namespace kxostd {

namespace {

constexpr std::size_t kCodeWithMark = 15;   // the code and its "&"
constexpr std::size_t kArgumentsFrom = 16;  // after the skipped character

// Splits at the commas outside double quotes; the quotes stay in their piece; an empty last piece
// is dropped, empty pieces before it stay.
std::vector<std::wstring> SplitArguments(const std::wstring& text)
{
    std::vector<std::wstring> pieces(1);
    bool quoted = false;
    for (const wchar_t c : text) {
        if (c == L'"')
            quoted = !quoted;
        if (c == L',' && !quoted) {
            pieces.emplace_back();
            continue;
        }
        pieces.back() += c;
    }
    if (pieces.back().empty())
        pieces.pop_back();
    return pieces;
}

// The field or column of a size token: 6, 8 or 10; nullopt for any other piece. The piece must
// begin with a capital S; its later letters may be of either case.
std::optional<int> SizeFieldOf(const std::wstring& piece)
{
    if (piece.empty() || piece[0] != L'S')
        return std::nullopt;
    if (host::EqualCaseless(piece, L"SSL0"))
        return 6;
    if (host::EqualCaseless(piece, L"SSW0"))
        return 8;
    if (host::EqualCaseless(piece, L"SSH0"))
        return 10;
    return std::nullopt;
}

std::wstring SizeText(int field, const SizeSource& sizes)
{
    if (sizes.row != nullptr)
        return host::Format(L"%d", host::WtoI((*sizes.row)[field]));
    if (sizes.line != nullptr)
        return (*sizes.line)[field];
    return {};
}

// A digit piece is set apart by a blank when it carries "&" where a code carries it.
bool CarriesCodeMark(const std::wstring& piece, const SizeSource& sizes)
{
    if (sizes.row != nullptr)
        return piece.size() > 14 && piece[14] == L'&';
    return piece.size() > 16 && piece[15] == L'&';
}

std::wstring WithoutQuotes(const std::wstring& piece)
{
    std::wstring text;
    for (const wchar_t c : piece)
        if (c != L'"')
            text += c;
    return text;
}

}  // namespace

std::wstring ExpandCodeTemplate(const std::wstring& codeTemplate, const SizeSource& sizes)
{
    if (codeTemplate.size() < kCodeWithMark || codeTemplate[kCodeWithMark - 1] != L'&')
        return codeTemplate;
    std::wstring code = codeTemplate.substr(0, kCodeWithMark);
    if (codeTemplate.size() <= kArgumentsFrom)
        return code;
    std::optional<std::wstring> size;  // the last size, repeated before later quoted pieces
    int quotedSinceSize = 0;
    for (const std::wstring& piece : SplitArguments(codeTemplate.substr(kArgumentsFrom))) {
        if (piece.empty())
            continue;
        if (piece[0] == L'"') {
            if (size && sizes.row != nullptr && quotedSinceSize++ > 0)
                code += *size;
            code += WithoutQuotes(piece);
        } else if (std::iswdigit(piece[0])) {
            if (CarriesCodeMark(piece, sizes))
                code += L' ';
            code += piece;
        } else if (const auto field = SizeFieldOf(piece)) {
            size = SizeText(*field, sizes);
            quotedSinceSize = 0;
            code += *size;
        } else {
            if (piece[0] == L'S')
                size.reset();
            code += piece;
        }
    }
    return code;
}

}  // namespace kxostd

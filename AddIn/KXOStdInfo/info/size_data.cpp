/*
 * Turns the text of the size data file into four item lists with default positions. The reader
 * builds the path and hands the file's text to the parser, which goes line by line: escapes are
 * decoded, the line is trimmed, and then it is skipped, opens a section or joins the current
 * section's list. The section number found for a header indexes both the lists and the defaults,
 * so the marker order has to match SizeDataList.
 */
#include "AddIn/KXOStdInfo/info/size_data.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"

#include <cwctype>
#include <optional>

namespace kxostd {

namespace {

// Tested in this order: a header naming a list of size symbols still selects the symbols.
constexpr const wchar_t* kSizeDataMarkers[] = {L"記号]", L"番号]", L"サイズ]", L"台数]"};

// The closing bracket is part of each marker, so only the word right before it counts: "[記号番号]"
// lacks "記号]" and gives 1.
std::optional<int> SizeDataSectionOf(const std::wstring& header)
{
    for (int list = 0; list < 4; ++list)
        if (header.find(kSizeDataMarkers[list]) != std::wstring::npos)
            return list;
    return std::nullopt;
}

int SizeDataHexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

// The host's text-file class reads "\U+XXXX" (U in either case) as the one character of that code;
// any other backslash stays.
std::wstring SizeDataDecodeEscapes(const std::wstring& line)
{
    std::wstring text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The last digit lies at i + 6, so that index must exist: "\U+2460" has seven characters
        // and passes at i = 0 with 6 < 7.
        if (line[i] == L'\\' && i + 6 < line.size() && std::towupper(line[i + 1]) == L'U' &&
            line[i + 2] == L'+') {
            int code = 0;
            bool hex = true;
            for (std::size_t d = 3; d < 7 && hex; ++d) {
                const int digit = SizeDataHexDigit(line[i + d]);
                hex = digit >= 0;
                code = code * 16 + digit;
            }
            if (hex) {
                text += static_cast<wchar_t>(code);
                i += 6;
                continue;
            }
        }
        text += line[i];
    }
    return text;
}

}  // namespace

SymbolSizeData ParseSymbolSizeData(const std::wstring& text)
{
    SymbolSizeData data;
    std::optional<int> section;
    bool headerSeen = false;
    for (const std::wstring& raw : host::Split(text, L"\n")) {
        // Decoding comes before the tests, so an escape can act as a control character: a line
        // starting with "\U+0023" starts with "#" and is skipped.
        const std::wstring line = host::Trim(SizeDataDecodeEscapes(raw));
        if (line.empty() || line[0] == L'#')
            continue;
        if (line[0] == L'[') {
            headerSeen = true;
            section = SizeDataSectionOf(line);
            continue;
        }
        if (!headerSeen || !section)
            continue;
        host::StringList& list = data.lists[*section];
        if (line.back() == L'*') {
            // The size before the push is the new item's position: a marked third item gives 2. A
            // line of "*" alone adds an empty item.
            data.defaults[*section] = static_cast<int>(list.size());
            list.push_back(line.substr(0, line.size() - 1));
        } else {
            list.push_back(line);
        }
    }
    return data;
}

SymbolSizeData ReadSymbolSizeData(const std::wstring& dataFolder)
{
    if (dataFolder.empty())
        return {};
    const std::wstring path = dataFolder.back() == L'\\' ? dataFolder + kSizeDataFileName
                                                         : dataFolder + L"\\" + kSizeDataFileName;
    auto text = host::ReadTextFile(host::PathArg(path));
    if (!text)
        return {};
    return ParseSymbolSizeData(text->text);
}

}  // namespace kxostd

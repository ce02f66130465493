#include "kxcomn/data/wire_linetypes.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"

namespace kxcomn {

namespace {

// The pattern line is tested as it stands: an indented "A" is no pattern.
bool IsPatternLine(const std::wstring& line)
{
    return !line.empty() && (line.front() == L'A' || line.front() == L'B') &&
           !host::Trim(line).empty();
}

host::StringList FileLines(const std::wstring& text)
{
    host::StringList lines = host::Split(text, L"\n");
    for (std::wstring& line : lines)
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
    return lines;
}

}  // namespace

int ReadWireLinetypeFile(const std::wstring& systemFolder, WireLinetypes& table)
{
    table = WireLinetypes{};
    const std::wstring file = systemFolder + L"\\WireTool.lin";
    if (!host::IsRegularFile(file))
        return -1;
    auto decoded = host::ReadTextFile(file);
    if (!decoded)
        return 0;
    const host::StringList lines = FileLines(decoded->text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::wstring header = host::Trim(lines[i]);
        if (header.empty() || header.front() != L'*')
            continue;
        const std::wstring title = header.substr(1);
        const std::size_t comma = title.find(L',');
        const bool hasComma = comma != std::wstring::npos && comma > 0;
        const std::wstring name = hasComma ? title.substr(0, comma) : title;
        if (i + 1 >= lines.size() || !IsPatternLine(lines[i + 1]))
            return -2;
        ++i;
        table.names.push_back(name);
        table.titles.push_back(title);
        table.descriptions.push_back(hasComma ? title.substr(comma + 1) : L"(0,0,0)");
        table.patterns.push_back(host::CompareCaseless(name, L"CONTINUOUS") == 0
                                     ? std::wstring(L"A,1")
                                     : host::Trim(lines[i]));
    }
    return table.names.empty() ? -2 : 0;
}

}  // namespace kxcomn

// The palette's linetype list.
#include "tarvo/equipment/palette/kiki_linetype_list.h"

#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"

#include <optional>

namespace tarvo::equipment {
namespace {

std::optional<KikiLinetypes>& Kept()
{
    static std::optional<KikiLinetypes> list;
    return list;
}

KikiLinetypes ReadList()
{
    KikiLinetypes list{{L"CONTINUOUS"}, {L"A,1"}};
    std::wstring system;
    if (!KxComn_GetSystemPath(system))
        return list;
    std::wstring path = system + L"\\KikiLineTable.lin";
    if (!host::PathExists(host::NormalizePath(path)))
        path = system + L"\\Kxce.lin";
    const auto file = host::ReadTextFile(host::NormalizePath(path));
    if (!file)
        return list;
    host::StringList lines = host::Split(file->text, L"\n");
    for (std::wstring& line : lines)
        line = host::Trim(line, L"\r\n");
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].empty() || lines[i].front() != L'*')
            continue;
        // The line after a header must be its pattern; otherwise the header is dropped.
        if (!lines[i + 1].empty() && lines[i + 1].front() == L'A') {
            const std::wstring header = host::Trim(lines[i].substr(1), L" ");
            list.names.push_back(header.substr(0, header.find(L',')));
            list.patterns.push_back(lines[i + 1]);
        }
        ++i;
    }
    return list;
}

}  // namespace

const KikiLinetypes& KikiLinetypeList()
{
    if (!Kept())
        Kept() = ReadList();
    return *Kept();
}

void ResetKikiLinetypeList()
{
    Kept().reset();
}

}  // namespace tarvo::equipment

// The palette's linetype list.
#include "tarvo/equipment/palette/kiki_linetype_list.h"

#include "kxcomn/data/settings.h"
#include "tarvo/common/routines/line_types.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/text.h"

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
    for (const LineTypeEntry& entry : ReadLineTypeEntries(file->text)) {
        // The palette names a line type by its header up to the first comma, trimmed.
        const std::wstring header = host::Trim(entry.header, L" ");
        list.names.push_back(host::Trim(header.substr(0, header.find(L',')), L" "));
        list.patterns.push_back(entry.pattern);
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

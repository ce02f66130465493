#include "AddIn/KXIfc/import/storey_elevation.h"

#include "AddIn/KXIfc/ifctext/ifc_text.h"

#include <algorithm>
#include <cwchar>

namespace kxifc {

std::optional<double> StoreyElevationOf(const CIfcText& text, const std::wstring& objectId,
                         const std::vector<std::size_t>& containments,
                         const std::vector<std::size_t>& storeys)
{
    for (const std::size_t c : containments) {
        host::StringList refs;
        ReferencesOf(text.LineAt(c), refs);
        if (refs.empty() || std::find(refs.begin(), refs.end(), objectId) == refs.end())
            continue;
        const std::wstring& storey = refs.back();
        for (const std::size_t s : storeys) {
            const std::wstring line = text.LineAt(s);
            if (EntityIdOf(line) != storey)
                continue;
            const std::wstring p = ParameterText(line);
            const std::size_t comma = p.rfind(L',');
            const std::wstring last = comma == std::wstring::npos ? p : p.substr(comma + 1);
            return std::wcstod(last.c_str(), nullptr);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace kxifc

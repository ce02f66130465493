/*
 * Answers on which elevation an object stands, by two look-ups: object id to storey id, then
 * storey id to elevation. The constructor fills both maps from the text, and Of only reads them.
 */
#include "AddIn/KXIfc/import/storey_elevation.h"

#include "AddIn/KXIfc/ifctext/ifc_text.h"

#include <cwchar>

namespace kxifc {

StoreyElevations::StoreyElevations(const CIfcText& text,
                                   const std::vector<std::size_t>& containments,
                                   const std::vector<std::size_t>& storeys)
{
    for (const std::size_t c : containments) {
        host::StringList refs;
        ReferencesOf(text.LineAt(c), refs);
        if (refs.empty())
            continue;
        // Stops before the last reference, which is the storey itself: #10, #11, #40 puts #10 and
        // #11 on #40.
        for (std::size_t n = 0; n + 1 < refs.size(); ++n)
            m_storeyOf.emplace(refs[n], refs.back());  // the first containment wins
    }
    for (const std::size_t s : storeys) {
        const std::wstring line = text.LineAt(s);
        const std::wstring p = ParameterText(line);
        const std::size_t comma = p.rfind(L',');
        const std::wstring last = comma == std::wstring::npos ? p : p.substr(comma + 1);
        // wcstod gives 0 for a field that holds no number, so such a storey counts as elevation 0,
        // not as missing.
        m_elevationOf.emplace(EntityIdOf(line), std::wcstod(last.c_str(), nullptr));
    }
}

std::optional<double> StoreyElevations::Of(const std::wstring& objectId) const
{
    const auto storey = m_storeyOf.find(objectId);
    if (storey == m_storeyOf.end())
        return std::nullopt;
    const auto elevation = m_elevationOf.find(storey->second);
    if (elevation == m_elevationOf.end())
        return std::nullopt;
    return elevation->second;
}

}  // namespace kxifc

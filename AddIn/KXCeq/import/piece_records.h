// The records an imported piece carries, written as DXF group-code text for the import's DXF
// rewrite: the element name of its block (KX_ELEMENT), the attribute record (KX_ATTR) of pieces
// the import classification table knows, the link record of boxes and chambers, the duct
// parameter record (KX_DUCTPARA) of duct fittings, and the attributes of plain route pieces.
#pragma once

#include <string>

namespace kxceq {

struct ExchangeState;

// For the import list's cursor: its element text "1001\nKX_ELEMENT\n1000\n<code>-<index>\n" from
// the part the classification table gives for ceqKey ("KK" for equipment and boxes); index is
// the piece's position in the CEQ file from 0. Without a readable table the text stays.
void CeqImport_WriteElementName(ExchangeState& state, const std::wstring& ceqKey, long index);

// For the import list's cursor (keys other than straight pieces): the part's KX_ATTR record from
// its attribute file, or a fallback set; boxes also their KX_LINK; duct fittings without an
// attribute file their KX_DUCTPARA. Without a readable table nothing is written.
void CeqImport_WritePartAttributes(ExchangeState& state, const std::wstring& ceqKey);

// For the import list's cursor (straight pipes and ducts): the KX_ATTR record of the route part
// at routePath, or the fixed "その他" set when the path names no part folder.
void CeqImport_WriteOtherRouteAttributes(ExchangeState& state, const std::wstring& routePath);

// The same writers under the names of the rewriter's steps.
inline void MakeImportElementCode(ExchangeState& state, const std::wstring& ceqKey, long index)
{
    CeqImport_WriteElementName(state, ceqKey, index);
}
inline void WriteImportAttributeHeader(ExchangeState& state, const std::wstring& ceqKey)
{
    CeqImport_WritePartAttributes(state, ceqKey);
}
inline void WriteImportFittingRecord(ExchangeState& state, const std::wstring& routePath)
{
    CeqImport_WriteOtherRouteAttributes(state, routePath);
}

}  // namespace kxceq

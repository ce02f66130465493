// Port linking of an export: each present, unlinked port of each element is joined to the first
// free port at the same point text of another element (another block), in list order. A linked
// pair carries each other's element id at the end of its point texts, and a straight piece and a
// pipe fitting exchange their port number and size lines.
#pragma once

#include <string>

namespace kxceq {

struct ExchangeState;

// Links one port of the export list's cursor (the current element): its point text, partner
// text and connected port number, all changed in place on a match. Walks the list from its head,
// passing over every record of the current element's block name, and takes the first port
// (1 to 4) of a record that is present, unlinked and at exactly this point text; that port is
// marked linked. No match, or no cursor: nothing changes. The caller marks the current port.
void LinkPort(ExchangeState& state, std::wstring& pointText, std::wstring& partnerText,
              int& portNumber);

// For an export list of more than one element: LinkPort for every present, unlinked port of
// every element in list order, each then marked linked. The matches are those of LinkPort's
// walk, found through an index of the point texts, so the whole step is linear in the number of
// ports. The cursor is left as it was.
void LinkExportPorts(ExchangeState& state);

// The same step and the same single link under the names of the export's record preparation.
inline void CeqExport_LinkAllEnds(ExchangeState& state)
{
    LinkExportPorts(state);
}
inline void LinkEndToOtherRecord(ExchangeState& state, std::wstring& coordinateText,
                                 std::wstring& sizeText, int& jointKind)
{
    LinkPort(state, coordinateText, sizeText, jointKind);
}

}  // namespace kxceq

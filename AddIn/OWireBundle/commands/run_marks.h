// The marks of an automatic wire-setting run on the pieces of the drawing: KXMW_AUTOFLAG, the
// number of the wire written last plus one (absent or 0: not yet written in this run), and
// KXMW_BANLINK, the panel names collected on a junction symbol; and the run's write of one wire.
#pragma once

#include "AddIn/WireBundle/common/wire_items.h"

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace owirebundle {

inline constexpr wchar_t kAutoFlagApp[] = L"KXMW_AUTOFLAG";
inline constexpr wchar_t kPanelLinkApp[] = L"KXMW_BANLINK";

// 0 when the piece has no mark or it is not a number.
int ReadAutoFlag(host::ObjectId piece);
bool WriteAutoFlag(host::ObjectId piece, int number);
// Empty when the piece has no collected names.
std::wstring ReadPanelLink(host::ObjectId piece);
bool WritePanelLink(host::ObjectId piece, const std::wstring& names);
// Removes both marks from every piece that has them.
void ClearAutoFlags(const std::vector<host::ObjectId>& pieces);

// One write of the run: the first write to the piece replaces its wires, later ones add the
// next numbered wire; then the mark and the piece's colour. False, with the customer build's
// message on the command line, when the piece's records cannot be read or written.
bool WriteAutomaticRow(host::ObjectId piece, const wirebundle::Wire& wire);

}  // namespace owirebundle

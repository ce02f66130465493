// The pit numbering commands the pit tool's buttons send: KX_BOX_ORDERI numbers the pits on the
// route between two picked pits, KX_BOX_ORDERL every pit reached from a pit along a picked route
// and its branches, KX_BOX_ORDERM pit by pit, and KX_BOX_ORDERD clears the numbers of selected
// pits. Each sends KX_BOX_TOOL again at its end, except after Esc at a pick. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxbox {

void KxBox_CmdOrderI();
void KxBox_CmdOrderL();
void KxBox_CmdOrderM();
void KxBox_CmdOrderD();

// The walk of KX_BOX_ORDERL from the start pit along the route piece, depth first through the
// branches met at equipment parts ("KK"); number counts on from part to part; visited grows by
// every part walked.
void KxBox_NumberAlongRoute(double textHeightMm, double widthFactor, host::ObjectIdList& visited,
                            host::ObjectId startPit, host::ObjectId routePiece,
                            std::wstring& number, std::wstring frameCode);

}  // namespace kxbox

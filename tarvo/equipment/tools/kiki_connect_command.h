// The 接続付加 tool (KX_KIKI_CONNECT) and the join of drawn routes to an equipment part
// (KX_KKJOINT).
#pragma once

#include "host/db/ids.h"

namespace tarvo::equipment::tools {

// Shows the 接続付加 dialog and runs the chosen mode until Escape; closing the dialog does
// nothing.
void RunKikiConnectCommand();
// Joins the picked route pieces of one route kind to the picked equipment: a connection point
// where each piece not yet met ends nearest the equipment, and one route group for them all.
void RunKikiJointCommand();
// Erases each entity with undo recording off, then empties the list.
void EraseIdsNoUndo(host::ObjectIdList& ids);

}  // namespace tarvo::equipment::tools

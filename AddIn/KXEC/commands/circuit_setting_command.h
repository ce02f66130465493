// KX_EC_SET: the dialog's circuit information written into the chosen targets, then one
// circuit-number symbol placed by the user. Without the dialog the command changes nothing.
#pragma once

#include "AddIn/KXEC/records/circuit_context.h"
#include "AddIn/KXEC/records/circuit_items.h"

#include "host/db/ids.h"

namespace kxec {

// Writes info (completed from the figure table) into the targets; when one was written, the
// symbol's block, not yet placed. Null when nothing was written or no block could be made.
host::ObjectId SetCircuitInformation(const host::ObjectIdList& targets, CircuitInfo info,
                                     const CircuitContext& context,
                                     const PieceKindReader& kindOf = PieceKind);

// The command, in one undo group: the targets, the writing and the symbol's drag.
void CircuitSetting_Command();

}  // namespace kxec

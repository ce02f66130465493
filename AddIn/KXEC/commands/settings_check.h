// KX_EC_CHECK: every appliance whose circuit information is incomplete is painted in the
// marking colour, its own colour kept in $K01 for the information setting to restore.
#pragma once

#include "AddIn/KXEC/records/circuit_context.h"

#include <cstddef>

namespace kxec {

// The check on the working drawing inside one undo group; returns how many appliances it marked.
std::size_t MarkIncompleteAppliances(int colour, const PieceKindReader& kindOf = PieceKind);

// The command: the marking colour of the dialog (1 before it was ever opened).
void SettingsCheck_Command();

}  // namespace kxec

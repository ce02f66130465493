// The trunk-number check: wiring pieces without a trunk number get a marking colour and keep
// their own in $P13, the first saved colour winning; recovery puts it back, over the pick-first
// selection or else the whole drawing, and a wire write restores one piece.
#pragma once

#include "AddIn/WireBundle/common/build_kind.h"

#include "host/db/ids.h"

namespace wirebundle {

inline constexpr wchar_t kCheckLayer[] = L"_KXTemp_MWCheck";

// Recolours a block reference (and its attributes) and saves its former colour once. False
// when it cannot be opened for writing or is no block reference.
bool MarkPieceColor(host::ObjectId piece, int colorIndex);
// Puts back the saved colour and empties $P13; nothing when nothing is saved.
void RestorePieceColor(host::ObjectId piece);
// Restores every marked wiring piece of the pick-first selection, else of the drawing.
void RecoverMarkedColors(BuildKind build);
// Marks every wiring piece whose S004 is empty or "-", and says on the command line whether it
// found one. lockMessages: the customer's typed command reports a failed document lock.
void CheckTrunkNumbers(BuildKind build, int colorIndex, bool lockMessages = false);

}  // namespace wirebundle

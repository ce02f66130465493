// Which entities a capacity command works on: the user's selection of block references, the
// targets among them, or, when nothing was selected and the user agrees, every target of the
// drawing.
#pragma once

#include "AddIn/KXEC/records/circuit_context.h"

#include "host/db/ids.h"

#include <optional>
#include <string_view>

namespace kxec {

// The selection (the pick-first set when the command has one); nullopt when the user cancelled
// it or, after an empty selection, answered Cancel to question (caption given); otherwise the
// targets, possibly none.
std::optional<host::ObjectIdList> ChooseTargets(std::wstring_view question,
                                                std::wstring_view caption,
                                                const PieceKindReader& kindOf = PieceKind);

// The warning that there is nothing to work on.
void WarnNoTargets(std::wstring_view text);

}  // namespace kxec

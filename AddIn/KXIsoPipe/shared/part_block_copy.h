// The fallback symbol of a plan part that has no isometric drawing: a copy of its own block,
// placed as every isometric symbol is scaled, keeping the part's name.
#pragma once

#include "host/db/ids.h"

namespace kxisopipe {

// Copies the source reference's block under a free anonymous name ("*U" and four digits),
// clones the reference onto the copy, gives it the symbol scale, adds it to model space and
// records the source's part name in the copy's KX_ELEMENT record. False, newId null, when the
// source is no block reference, no free name is found or the copy or the append fails.
bool DuplicatePartBlock(host::ObjectId source, host::ObjectId& newId);

}  // namespace kxisopipe

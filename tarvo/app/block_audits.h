// Maintenance of the block definitions behind program objects: the block audit (shared
// definitions split, references made flat and uniformly scaled), the layer audit (members follow
// their reference's layer), fixed names for anonymous definitions and back, and the in-place
// reference editor on an anonymous definition.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

namespace tarvo {

// KX_BLOCK_TEST
void BlockTest();
// KX_LAYER_TEST
void LayerTest();
// KX_ANAME_BLKS
void NameAnonymousBlocks();
// KX_NNAME_BLKS
void MakeNamedBlocksAnonymous();
// KX_REFEDIT
void RefEdit();

// The fixed name an anonymous definition gets: "KX" followed by the host's next free anonymous
// name without its first two characters; empty when the block table cannot be written.
std::wstring NextFixedBlockName(host::Database& db);
// Renames the definition; "*U" makes it anonymous under the next free number. Every reference
// keeps pointing to it. False when it cannot be opened or the name is refused.
bool RenameBlockDefinition(host::ObjectId definition, const std::wstring& name);

}  // namespace tarvo

// The part name of a placed part: element 0 of the KX_ELEMENT record on the block of its
// reference (the name the block had before it was made anonymous), else the block's own name.
// The one reading of it for the library's code; KxComn_GetEntityByBlockName and
// KxComn_GetIDByBlockName of part_blocks.h hand it out through a buffer.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

namespace kxcomn {

// Part name of an open entity; empty for anything that is no block reference (or null). A
// reference whose block cannot be opened gives the block name the reference holds.
std::wstring PartNameOf(const host::Entity* entity);
// The same by id; empty when the object cannot be opened (erased ones too while the library
// opens erased objects).
std::wstring PartNameOf(host::ObjectId id);

}  // namespace kxcomn

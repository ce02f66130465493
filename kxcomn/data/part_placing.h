// Placing an entity made outside any drawing into the working drawing's model space the way every
// part is placed. C++ for the library's own code; KxComn_addEntity of part_blocks.h is a firewall
// over it.
#pragma once

#include "host/db/fwd.h"

namespace kxcomn {

// Appends entity to model space of the working drawing; a block reference's block becomes
// anonymous and records its former name as the part name, unless it already carries a KX_ELEMENT
// record. added gets the new id, which also goes to the collecting array (KxComn_addObjIDs).
// 0, the drawing has the entity; otherwise it stays the caller's, to free or keep: -1 a null
// entity, no working drawing, no block table or an exception before the drawing took it, -2
// model space not available, -3 append refused. Once placed it stays placed: a failure in what
// follows the append (the part name, the display) is logged and still answers 0.
int AddPartEntity(host::Entity* entity, host::ObjectId& added);

}  // namespace kxcomn

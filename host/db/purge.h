// What PURGE may erase: symbol records (layers, linetypes, text styles, blocks) nothing in the
// drawing refers to, and which the drawing can do without. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/export.h"

namespace host {

// The ids of ids, in their order, that name records of db nothing refers to: no entity of any
// block (model and paper space included) is on the layer, has the linetype (nor does a layer) or
// the text style, or references the block. Kept out besides: layer "0" and "Defpoints", the
// ByLayer, ByBlock and Continuous linetypes, the "Standard" style, the current layer, linetype
// and style, layouts, anonymous and external blocks, dependent records, and ids that are no
// symbol record or do not open.
HOST_API ObjectIdList Unreferenced(const Database& db, const ObjectIdList& ids);

}  // namespace host

// The wire a pattern row gives the customer build's setting commands: the row's nine texts
// (work code, system number, panel or load name, wire size, the three conduit sizes, rack
// mark, remark) turned into the wire the records keep.
#pragma once

#include "AddIn/WireBundle/common/wire_items.h"

#include "host/base/text.h"

namespace owirebundle {

// Trunk number, panel name and work code from the row; the size is the wire size followed by
// one blank and the conduit size of the place (1 indoor, 2 outdoor, 3 underground) when a place
// is chosen and that size is not empty. Missing texts read as empty.
wirebundle::Wire WireOfRow(const host::StringList& fields, int place);

}  // namespace owirebundle

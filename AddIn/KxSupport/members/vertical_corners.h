// The plan outline of a support around a vertical duct or pipe: its origin on the route at the
// creation height, and the four plan lines (points 1-2, 3-4, 5-6, 7-8) around the route's
// section, the first two reaching L beyond it on the side that faces the wall point.
#pragma once

#include "AddIn/KxSupport/defs/support_definition.h"
#include "AddIn/KxSupport/geom/placement_record.h"

#include "host/db/ids.h"

namespace kxsupport {

// False when the route's ends or size cannot be had or it is not a block reference; the
// placement's points 0 to 8 are then as far as they were computed.
bool VerticalCorners(host::ObjectId route, const SupportDefinition& definition,
                     PlacementRecord& placement);

}  // namespace kxsupport

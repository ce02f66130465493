// Drawing one support where the user placed it: the wall question for wall and vertical-duct
// supports, the 2D symbol with its label and links, the 3D members, and the group of all of it.
#pragma once

#include "AddIn/KxSupport/defs/support_definition.h"
#include "AddIn/KxSupport/geom/placement_record.h"

#include "host/db/ids.h"

namespace kxsupport {

// Asks "\n壁方向を指示" for a point (Enter is not taken); its plan position becomes the wall
// point. False on cancel.
bool AskWallDirection(PlacementRecord& placement);

// Draws the support: symbol and 3D members by its direction, then, for a standard support, one
// anonymous selectable group of all of them. False when a step fails; what was drawn stays.
bool DrawSupport(host::ObjectId route, const SupportDefinition& definition,
                 PlacementRecord placement);

// The placement command's entry: wall and vertical-duct supports ask the wall direction first (a
// cancel draws nothing and answers false), then DrawSupport.
bool PlaceSupport(host::ObjectId route, int direction, const SupportDefinition& definition,
                  PlacementRecord& placement);

}  // namespace kxsupport

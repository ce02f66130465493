// The rises the duct route commit follows: the level correction along a 3D rise, and the riser
// elbow that closes a rise from equipment. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

class CDrag;
namespace tarvo::duct {
struct DuctPaletteModel;
}

// The level correction of a committed object along a 3D rise: when the last part of route
// carries KX_ROTATE3D or the drag's mode has the bit of value 2, items (the new object's KX_ATTR
// list) takes the palette's centre height and EL, moved by the height change still pending; on
// a slope (fromCentre set: the object's level was the palette's own) the last pieces' S401 and
// the KX_ROTATE3D placement of the last piece and of part (given with fromCentre only) follow the
// slope over half the length of the reducer or transition at the drag vertex (1-based; 0 none).
// Nothing otherwise or without a palette.
void DuctCore_AdjustRiseLevels(tarvo::duct::DuctPaletteModel* palette, CDrag* drag,
                               host::StringList& items, const host::ObjectIdList& route, int vertex,
                               int fromCentre, host::ObjectId part);

namespace tarvo::duct {

struct RouteCommitRun;

// A riser elbow ("RBSLD", "RBSLU") that closes a rise from equipment: the route's first part is
// rectangular, the palette is not round, the elbow is the preview's first enabled entity at
// position 4 with double lines (3 with single lines), and the palette's line-drawing mode is 3
// modulo 4. Then the rise-close flag is set, the first part becomes the joined end and the
// second route end, the elbow the first; the route line is not cut. The single/double-line
// switch is read into the route state whenever the route is rectangular. True when it closes.
bool ClosesEquipmentRise(RouteCommitRun& run, host::ObjectId part, const std::wstring& name,
                         int position);

}  // namespace tarvo::duct

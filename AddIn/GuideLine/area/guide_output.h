// Turning computed lines into entities of the construction-line layer: the layer assignment
// (creating the layer on first use) and the placing of one line or infinite line.
#pragma once

#include "AddIn/GuideLine/area/guide_area.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string_view>

namespace guideline {

// Puts the entity on the layer, creating the layer when the working drawing lacks it: the colour
// index when above 0 (else the default colour), thawed, on, unlocked, Continuous, the default
// line weight. False when the layer cannot be made (the entity keeps its layer).
bool AssignLayer(host::Entity& entity, std::wstring_view layerName, int colorIndex);

// Adds a construction line from start to end to model space: a line for segments, an infinite
// line through start towards end for construction-line mode. On the construction-line layer
// with the palette's layer colour; colour, linetype and line weight ByLayer. The new id is
// appended to ids; false (nothing appended) when the entity could not be added.
bool PlaceGuideLine(const GuideSettings& settings, const Segment& segment, host::ObjectIdList& ids);

}  // namespace guideline
